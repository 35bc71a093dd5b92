#pragma once

#include <cstddef>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/rich_text.hpp"

namespace stillpeak::engine {

class FontMetrics;

struct TextLine {
  std::size_t begin = 0;  // characters
  std::size_t end = 0;
  float width = 0;
  float size = 0;  // of its largest character
};

// The lines of a text at one width, in units before any shrinking.
struct TextLines {
  std::vector<TextLine> lines;
  float width = 0;
  float sizeSum = 0;  // the height at a line height of 1
};

struct FittedText {
  const TextLines& lines;
  float scale;
  bool spills;
};

// A measured text that can be broken into lines. It remembers its last answers, since layout asks often.
class TextBlock {
 public:
  TextBlock(std::vector<StyledCharacter> characters, float size, const FontMetrics& font);

  float size() const { return size_; }
  const std::vector<StyledCharacter>& characters() const { return characters_; }
  float Advance(std::size_t index) const { return advances_[index]; }

  // Broken at line ends only.
  const TextLines& Unwrapped() const { return unwrapped_; }
  // Broken where Chinese and Western text may be; a word wider than the line is cut. Valid until the next
  // call.
  const TextLines& Wrapped(float width);
  // The largest scale, down to a floor, at which the text lies within `room`.
  FittedText Fit(Vec2 room, bool wrap, float lineHeight);

 private:
  TextLines Break(float width) const;
  TextLine BreakOne(std::size_t begin, float width) const;

  std::vector<StyledCharacter> characters_;
  float size_;
  std::vector<float> advances_;
  std::vector<char> breaks_;  // libunibreak's verdict on the place after each character
  TextLines unwrapped_;
  TextLines wrapped_;
  float wrappedWidth_ = -1;
};

}  // namespace stillpeak::engine
