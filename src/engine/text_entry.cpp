/*
 * Keyboard text and editing keys are applied to the one input that has the focus. Insert and Press
 * decode its text afresh, change it around the caret and hand it back through SetText, so no
 * second copy is kept. Text still being composed is held apart and only joins the line in LineOf,
 * which works out what is drawn. Focus measures that same line, so a position is matched to the
 * characters as they appear.
 */
#include "engine/text_entry.hpp"

#include <algorithm>
#include <limits>

#include "engine/font_metrics.hpp"
#include "engine/placement.hpp"
#include "engine/platform.hpp"
#include "engine/scene.hpp"
#include "engine/utf8.hpp"

namespace stillpeak::engine {
namespace {

constexpr char32_t kMask = U'•';
constexpr float kCaretWidth = 2;

std::u32string Characters(const Element& input) {
  return DecodeUtf8(*input.properties.text);
}

}  // namespace

Element* TextEntry::Focused() const {
  // A hidden input counts as having no focus, though `focused_` still names it.
  return focused_.IsShown() ? focused_.element() : nullptr;
}

void TextEntry::Focus(Element& input, float x) {
  // Cleared before measuring, or composed characters would be counted as the input's own and put
  // the caret at a wrong index.
  composing_.clear();
  const InputLine line = LineOf(input);
  focused_ = Node(&input);
  float pen = line.left;
  for (caret_ = 0; caret_ < line.text.size(); ++caret_) {
    const float advance = Width(input, line.text.substr(caret_, 1));
    // Half a character decides the side: with one from 0 to 10, an `x` of 4 puts the caret before
    // it and 6 after it.
    if (x < pen + advance / 2) break;
    pen += advance;
  }
  scene_.needsDraw = true;
}

void TextEntry::Blur() {
  if (focused_) scene_.needsDraw = true;
  focused_ = {};
  composing_.clear();
}

void TextEntry::Insert(const std::string& text) {
  Element* input = Focused();
  if (!input) return;
  std::u32string characters = Characters(*input);
  std::u32string added = DecodeUtf8(text);
  // Line ends go too, since they lie below the space.
  std::erase_if(added, [](char32_t code) { return code < ' ' || code == 0x7F; });
  // With a limit of 10 and 8 characters present, only 2 of 5 new ones are kept. A text already
  // over its limit takes none.
  added.resize(
      std::clamp<std::ptrdiff_t>(input->properties.limit - std::ssize(characters), 0, std::ssize(added)));

  caret_ = std::min(caret_, characters.size());
  characters.insert(caret_, added);
  caret_ += added.size();
  // The inserted text takes the place of what was being composed.
  Compose("");
  focused_.SetText(EncodeUtf8(characters));
}

void TextEntry::Compose(const std::string& text) {
  if (!Focused()) return;
  composing_ = DecodeUtf8(text);
  scene_.needsDraw = true;
}

void TextEntry::Press(EditKey key) {
  Element* input = Focused();
  // While the input method composes, these keys are its own.
  if (!input || !composing_.empty()) return;
  std::u32string characters = Characters(*input);
  caret_ = std::min(caret_, characters.size());
  scene_.needsDraw = true;
  switch (key) {
    // The comparison counts as 0 or 1, so the caret stops at the ends.
    case EditKey::Left: caret_ -= caret_ > 0; break;
    case EditKey::Right: caret_ += caret_ < characters.size(); break;
    case EditKey::Home: caret_ = 0; break;
    case EditKey::End: caret_ = characters.size(); break;
    case EditKey::Backspace:
      if (caret_ > 0) focused_.SetText(EncodeUtf8(characters.erase(--caret_, 1)));
      break;
    // At the end of the text the index equals the length, which erase allows and which removes
    // nothing.
    case EditKey::Delete: focused_.SetText(EncodeUtf8(characters.erase(caret_, 1))); break;
    case EditKey::Enter: Blur(); break;
    case EditKey::Tab: FocusNext(*input); break;
    case EditKey::Paste: Insert(scene_.platform().Clipboard()); break;
  }
}

void TextEntry::FocusNext(Element& input) {
  std::vector<Element*> inputs;
  ForEachShown(*scene_.root(), [&](Element& other) {
    const bool takesText = other.Kind() == ElementKind::Input && other.properties.enabled;
    if (takesText) inputs.push_back(&other);
  });
  // Keeps only inputs that ControlAt finds at their own centre.
  std::erase_if(inputs, [&](Element* other) { return ControlAt(scene_, other->rect.Centre()) != other; });
  if (inputs.empty()) return;
  const auto next = std::ranges::find(inputs, &input) - inputs.begin() + 1;
  // The remainder wraps round: after the last of three, index 3 becomes 0. An infinite `x` puts
  // the caret behind the text.
  Focus(*inputs[next % inputs.size()], std::numeric_limits<float>::infinity());
}

float TextEntry::Width(const Element& input, std::u32string_view text) const {
  float width = 0;
  for (const char32_t code : text) width += scene_.font().Advance(code);
  return width * input.TextSize();
}

InputLine TextEntry::LineOf(const Element& input) const {
  InputLine line{Characters(input)};
  const bool focused = Focused() == &input;
  const std::size_t caret = focused ? std::min(caret_, line.text.size()) : 0;
  const std::size_t composed = focused ? composing_.size() : 0;
  line.text.insert(caret, composing_, 0, composed);
  // Masked after the composed text is in, so that is hidden as well, and all widths below are
  // those of the mask.
  if (input.properties.password) std::ranges::fill(line.text, kMask);

  const Rect room = input.Inner();
  line.width = Width(input, line.text);
  const float toCaret = Width(input, line.text.substr(0, caret + composed));
  const float aligned = AlignedOffset(input.properties.align, std::max(0.0f, room.w - line.width));
  // Keeps the caret inside the right edge. In a room 100 wide with the caret 150 along, the text
  // starts at -52 and the caret stands at 98.
  line.left = room.x + std::min(aligned, room.w - kCaretWidth - toCaret);
  if (focused) {
    const float height = input.TextSize() * 1.2f;
    const float composedWidth = Width(input, line.text.substr(caret, composed));
    line.caret = Rect{line.left + toCaret, room.Centre().y - height / 2, kCaretWidth, height};
    // The caret stands behind the composed text, so the underline runs back from it.
    line.composing = {line.caret->x - composedWidth, line.caret->Bottom(), composedWidth, kCaretWidth};
  }
  return line;
}

}  // namespace stillpeak::engine
