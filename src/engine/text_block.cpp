/*
 * Styled characters are measured once and then broken into lines for whatever width is asked. The
 * constructor stores the advances and the lines without wrapping; Wrapped adds breaks only when
 * those are too wide, and Fit tries smaller scales on top of it. Widths stay in unshrunk units
 * throughout, so a scale is applied only when comparing with the room.
 */
#include "engine/text_block.hpp"

#include <algorithm>
#include <limits>

#include <linebreak.h>

#include "engine/font_metrics.hpp"

namespace stillpeak::engine {
namespace {

constexpr float kSlack = 0.5f;  // units by which rounding may make a text seem too large
constexpr float kShrinkStep = 0.04f;
constexpr int kShrinkSteps = 10;

std::vector<char> FindBreaks(const std::vector<StyledCharacter>& characters) {
  // The library's tables need setting up once, before the first call.
  [[maybe_unused]] static const bool ready = (init_linebreak(), true);
  std::vector<utf32_t> codes;
  codes.reserve(characters.size());
  for (const StyledCharacter& character : characters) codes.push_back(character.code);
  std::vector<char> breaks(codes.size());
  set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
  return breaks;
}

}  // namespace

TextBlock::TextBlock(std::vector<StyledCharacter> characters, float size, const FontMetrics& font)
    : characters_(std::move(characters)), size_(size) {
  advances_.reserve(characters_.size());
  for (const StyledCharacter& character : characters_) {
    advances_.push_back(character.code == '\n' ? 0 : font.Advance(character.code) * character.size);
  }
  // No pen passes infinity, so only line ends break here.
  unwrapped_ = Break(std::numeric_limits<float>::infinity());
}

const TextLines& TextBlock::Wrapped(float width) {
  if (unwrapped_.width <= width + kSlack) return unwrapped_;
  if (width != wrappedWidth_) {
    // Looked up on the first real wrap, so short texts never pay for it.
    if (breaks_.empty()) breaks_ = FindBreaks(characters_);
    wrapped_ = Break(width + kSlack);
    wrappedWidth_ = width;
  }
  return wrapped_;
}

// Scales go from 1 down to 0.6 in steps of 0.04. Wrapping uses the room divided by the scale: at
// 0.8, a room of 100 holds 125 unshrunk units. The result refers to lines kept in this block, so a
// later Wrapped may change them.
FittedText TextBlock::Fit(Vec2 room, bool wrap, float lineHeight) {
  for (int step = 0;; ++step) {
    const float scale = 1 - kShrinkStep * step;
    const TextLines& lines = wrap ? Wrapped(room.x / scale) : unwrapped_;
    // The leading above the first line and below the last holds no ink, so it need not fit.
    const float height =
        lines.sizeSum * lineHeight - std::max(0.0f, lineHeight - 1) * lines.lines.back().size;
    const bool fits = lines.width * scale <= room.x + kSlack && height * scale <= room.y + kSlack;
    if (fits || step == kShrinkSteps) return {lines, scale, !fits && !characters_.empty()};
  }
}

// A line end at the very end opens no further line; an empty text has one empty line.
TextLines TextBlock::Break(float width) const {
  TextLines result;
  std::size_t next = 0;
  do {
    const TextLine line = BreakOne(next, width);
    result.lines.push_back(line);
    result.width = std::max(result.width, line.width);
    result.sizeSum += line.size;
    next = line.end;
  } while (next < characters_.size());
  return result;
}

TextLine TextBlock::BreakOne(std::size_t begin, float width) const {
  TextLine line{begin, begin};
  TextLine lastBreak = line;
  float pen = 0;
  while (line.end < characters_.size()) {
    const StyledCharacter& character = characters_[line.end];
    const bool blank = character.code == ' ' || character.code == '\n';
    // A line end has no advance, so it never widens the line.
    pen += advances_[line.end];
    // Blanks may hang over the edge.
    if (!blank && pen > width && line.end > begin) {
      // Goes back to the last permitted break, or else cuts the word here. Since a line takes at
      // least one character, Break always moves forward.
      if (lastBreak.end > begin) line = lastBreak;
      break;
    }
    if (!blank) line.width = pen;
    if (character.code != '\n') line.size = std::max(line.size, character.size);
    ++line.end;
    if (character.code == '\n') break;
    if (!breaks_.empty() && breaks_[line.end - 1] == LINEBREAK_ALLOWBREAK) lastBreak = line;
  }
  // A line with no characters but a line end still needs a height, so it takes the block's own
  // size.
  if (line.size == 0) line.size = size_;
  return line;
}

}  // namespace stillpeak::engine
