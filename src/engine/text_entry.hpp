#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/input.hpp"
#include "engine/node.hpp"

namespace stillpeak::engine {

class Scene;

// The line of an input as it is drawn.
struct InputLine {
  std::u32string text;  // masked for a password, with what is being composed
  float left = 0;       // of its first character, moved so that the caret stays in view
  float width = 0;
  std::optional<Rect> caret;
  Rect composing;  // the underline of what is being composed
};

// The keyboard focus, and editing the input that has it.
class TextEntry {
 public:
  explicit TextEntry(Scene& scene) : scene_(scene) {}

  // The shown input that has the focus.
  Element* Focused() const;
  // Puts the caret nearest to `x`.
  void Focus(Element& input, float x);
  void Blur();

  void Insert(const std::string& text);
  void Compose(const std::string& text);
  void Press(EditKey key);

  InputLine LineOf(const Element& input) const;

 private:
  float Width(const Element& input, std::u32string_view text) const;
  void FocusNext(Element& input);

  Scene& scene_;
  Node focused_;
  std::size_t caret_ = 0;  // in characters; code may have shortened the text since
  std::u32string composing_;
};

}  // namespace stillpeak::engine
