#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/bitmap.hpp"
#include "engine/font_metrics.hpp"

namespace stillpeak::desktop {

// The game's font. A character that it lacks comes from a second face, or else is drawn as an empty square.
class Font : public engine::FontMetrics {
 public:
  enum class Part { Ink, Halo };

  static constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";

  // Throws std::runtime_error naming the file when it cannot be opened.
  explicit Font(const std::string& file = kDefaultFile);
  ~Font() override;

  float Advance(char32_t character) const override { return Find(character).advance; }
  bool HasGlyph(char32_t character) const override { return Find(character).drawnAs == character; }

  // The glyph for a font size in pixels. The reference lasts until the next call.
  const Mask& Glyph(char32_t character, float pixelSize, Part part);
  // How far a halo reaches beyond the ink, in pixels.
  static int HaloReach(float pixelSize);

 private:
  class Face;

  struct Character {
    Face* face = nullptr;
    char32_t drawnAs = 0;
    float advance = 0;
  };

  const Character& Find(char32_t character) const;

  std::vector<std::unique_ptr<Face>> faces_;
  mutable std::unordered_map<char32_t, Character> characters_;
  std::unordered_map<std::uint64_t, Mask> glyphs_;
  std::size_t glyphBytes_ = 0;
};

}  // namespace stillpeak::desktop
