#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace stillpeak::engine {

// sRGB with straight alpha; transparent by default.
struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255, 255};

// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);

// `from` at share 0, `to` at share 1. The alpha stays that of `from`.
Color Mix(Color from, Color to, float share);

// The ratio of the two luminances, from 1 to 21.
float Contrast(Color a, Color b);

// Lightens `text`, keeping its hue, until it stands out 4.5 : 1 from a dark `ground`.
Color Readable(Color text, Color ground);

}  // namespace stillpeak::engine
