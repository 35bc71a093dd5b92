/*
 * Reads hex colours and does the arithmetic for legible text. Contrast compares luminances, which
 * are weighed from linearised channels, and Readable mixes in white step by step until Contrast is
 * high enough.
 */
#include "engine/color.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace stillpeak::engine {
namespace {

constexpr float kLeastContrast = 4.5f;

float Linear(std::uint8_t channel) {
  const float value = channel / 255.0f;
  return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Color color) {
  return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const std::size_t digits = text.size() <= 4 ? 1 : 2;
  std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
  for (std::size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    // Parsing stops at the first character that is no hex digit, so falling short of the end means
    // bad input.
    if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits) return std::nullopt;
    // Doubles the digit: in "#f80", f becomes 15 * 17 = 255 and 8 becomes 136, as in "#ff8800".
    if (digits == 1) channels[i] *= 17;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Mix(Color from, Color to, float share) {
  const auto mix = [&](int a, int b) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * share)); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), from.a};
}

float Contrast(Color a, Color b) {
  const float first = Luminance(a) + 0.05f;
  const float second = Luminance(b) + 0.05f;
  return std::max(first, second) / std::min(first, second);
}

Color Readable(Color text, Color ground) {
  constexpr int kSteps = 20;
  Color lighter = text;
  // Each step mixes from the original, 5% further towards white, so rounding does not build up.
  // Step 20 is white itself and is returned whatever its contrast.
  for (int step = 1; step <= kSteps && Contrast(lighter, ground) < kLeastContrast; ++step) {
    lighter = Mix(text, kWhite, static_cast<float>(step) / kSteps);
  }
  return lighter;
}

}  // namespace stillpeak::engine
