#pragma once

namespace stillpeak::engine {

// What text layout must know of the one font.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;

  // How far the pen moves, as a share of the font size. Called for every character, so it must be quick.
  virtual float Advance(char32_t character) const = 0;
  virtual bool HasGlyph(char32_t character) const = 0;
};

}  // namespace stillpeak::engine
