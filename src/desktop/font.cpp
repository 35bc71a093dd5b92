/*
 * Turns characters into advances and coverage masks, using SDL_ttf. Find settles once per
 * character which face draws it and as what; Glyph then renders that choice at a size rounded to a
 * quarter pixel, spreads it for a halo and caches the mask. Measuring and rendering share each
 * face's TTF_Font, so both call Prepare first to set its size and hinting. Character entries stay
 * for the life of the Font, while the glyph cache is emptied whole when it outgrows its budget.
 */
#include "desktop/font.hpp"

#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "desktop/surface.hpp"

namespace stillpeak::desktop {
namespace {

constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr char32_t kMissingMark = U'□';
constexpr int kMeasuringSize = 1000;
// SDL_ttf takes whole points; at a quarter of 72 dpi a point is a quarter of a pixel.
constexpr int kStepsPerPixel = 4;
constexpr int kStepDpi = 72 / kStepsPerPixel;
constexpr float kLargestPixelSize = 1024;
constexpr std::size_t kGlyphBudget = 8 << 20;

// Blending in sRGB thins light strokes on a dark ground; this curve gives them their weight back.
std::uint8_t Weighted(std::uint8_t coverage) {
  static const auto kCurve = [] {
    std::array<std::uint8_t, 256> curve{};
    for (int i = 0; i < 256; ++i)
      curve[i] = static_cast<std::uint8_t>(std::pow(i / 255.f, 0.68f) * 255 + 0.5f);
    return curve;
  }();
  return kCurve[coverage];
}

// The ink spread outwards by `reach` pixels, softer at the rim.
Mask Spread(const Mask& ink, int reach) {
  Mask halo{ink.area.Grown(reach)};
  halo.coverage.resize(static_cast<std::size_t>(halo.area.Width()) * halo.area.Height());
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // Full weight up to `reach`, then a fade over one more pixel: with reach 2, offset (2, 1) is
      // 2.24 away and weighs 0.76, and (2, 2) weighs 0.17.
      const float weight = std::clamp(reach + 1.f - std::hypot(float(dx), float(dy)), 0.f, 1.f);
      for (int y = 0; y < ink.area.Height(); ++y) {
        const std::uint8_t* from = ink.coverage.data() + y * ink.area.Width();
        std::uint8_t* to = halo.coverage.data() + (y + reach + dy) * halo.area.Width() + reach + dx;
        for (int x = 0; x < ink.area.Width(); ++x) {
          to[x] = std::max(to[x], static_cast<std::uint8_t>(from[x] * weight));
        }
      }
    }
  }
  return halo;
}

}  // namespace

class Font::Face {
 public:
  explicit Face(const std::string& file) {
    TTF_Init();
    font_ = TTF_OpenFont(file.c_str(), kMeasuringSize);
    if (!font_) {
      // The message is copied before TTF_Quit, which is needed here because a throwing constructor
      // gets no destructor call.
      const std::string cause = TTF_GetError();
      TTF_Quit();
      throw std::runtime_error(
          fmt::format("{}: cannot open the font ({}); run scripts/install-deps", file, cause));
    }
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(font_);
    TTF_Quit();
  }

  bool Has(char32_t character) const { return TTF_GlyphIsProvided32(font_, character) != 0; }

  // 4000 steps make 1000 pixels, so dividing by 1000 gives the advance for one pixel of font size:
  // 500 becomes 0.5.
  float Advance(char32_t character) {
    Prepare(kMeasuringSize * kStepsPerPixel, TTF_HINTING_NONE);  // hinting is slow, and moves no advance
    int advance = 0;
    TTF_GlyphMetrics32(font_, character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
  }

  Mask Render(char32_t character, int steps) {
    Prepare(steps, TTF_HINTING_LIGHT);
    int inkLeft = 0;
    int inkTop = 0;
    TTF_GlyphMetrics32(font_, character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
    // A shaded glyph's palette indexes are its coverage.
    const Surface cell(TTF_RenderGlyph32_Shaded(font_, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!cell) return {};
    // The cell starts at the pen, or further left when the ink does, and its top is the higher of
    // ascent and ink. With inkLeft -2, ascent 20 and inkTop 23 the area starts at (-2, -23).
    const int left = std::min(inkLeft, 0);
    const int top = -std::max(TTF_FontAscent(font_), inkTop);
    Mask mask{{left, top, left + cell->w, top + cell->h}};
    mask.coverage.reserve(static_cast<std::size_t>(cell->w) * cell->h);
    for (int y = 0; y < cell->h; ++y) {
      for (int x = 0; x < cell->w; ++x) mask.coverage.push_back(Weighted(RowBytes(*cell, y)[x]));
    }
    return mask;
  }

 private:
  // Either change empties the font's cache of glyphs.
  void Prepare(int steps, int hinting) {
    if (hinting != TTF_GetFontHinting(font_)) TTF_SetFontHinting(font_, hinting);
    if (steps != steps_) TTF_SetFontSizeDPI(font_, steps, kStepDpi, kStepDpi);
    steps_ = steps;
  }

  TTF_Font* font_ = nullptr;
  // Starts at 0, which no caller asks for, so the first Prepare replaces the size set on opening.
  int steps_ = 0;
};

Font::Font(const std::string& file) {
  faces_.push_back(std::make_unique<Face>(file));
  if (std::filesystem::exists(kFallbackFile)) faces_.push_back(std::make_unique<Face>(kFallbackFile));
}

Font::~Font() = default;

const Font::Character& Font::Find(char32_t character) const {
  const auto [entry, isNew] = characters_.try_emplace(character);
  Character& found = entry->second;
  if (!isNew) return found;
  const auto face = std::ranges::find_if(faces_, [&](const auto& each) { return each->Has(character); });
  found.face = face != faces_.end() ? face->get() : faces_.front().get();
  // When no face has the character, the first one draws the mark, and drawnAs then differs from
  // the character, which is how HasGlyph tells.
  found.drawnAs = face != faces_.end() ? character : kMissingMark;
  found.advance = found.face->Advance(found.drawnAs);
  return found;
}

int Font::HaloReach(float pixelSize) {
  return std::clamp(static_cast<int>(pixelSize / 14), 1, 4);
}

const Mask& Font::Glyph(char32_t character, float pixelSize, Part part) {
  const int steps = static_cast<int>(std::clamp(pixelSize, 1.f, kLargestPixelSize) * kStepsPerPixel + 0.5f);
  // Steps reach 4096 at most, so they and the part bit fit below the character: 16.5 pixels give
  // 66 steps, hence 132 for ink and 133 for a halo.
  const std::uint64_t key = std::uint64_t{character} << 32 | steps << 1 | (part == Part::Halo);
  if (const auto cached = glyphs_.find(key); cached != glyphs_.end()) return cached->second;

  const Character& found = Find(character);
  Mask mask = found.face->Render(found.drawnAs, steps);
  if (part == Part::Halo) mask = Spread(mask, HaloReach(static_cast<float>(steps) / kStepsPerPixel));
  // Clearing comes before the insertion, so the returned mask outlives it; the total may pass the
  // budget by one glyph.
  if (glyphBytes_ > kGlyphBudget) {
    glyphs_.clear();
    glyphBytes_ = 0;
  }
  glyphBytes_ += mask.coverage.size();
  return glyphs_[key] = std::move(mask);
}

}  // namespace stillpeak::desktop
