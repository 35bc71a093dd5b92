#pragma once

#include <string>
#include <variant>

#include "engine/geometry.hpp"

namespace stillpeak::engine {

// The mouse's main button or one finger. Points are canvas units from the top left corner.
struct PointerDown {
  Vec2 point;
};
struct PointerMove {
  Vec2 point;
};
struct PointerUp {
  Vec2 point;
};

struct WheelTurn {
  Vec2 point;
  float notches = 0;  // positive towards the top of the content
};

// Finished UTF-8 text from the keyboard or the input method.
struct TextTyped {
  std::string text;
};

// What the input method is still composing; empty when it stops.
struct TextComposing {
  std::string text;
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Tab, Paste };
struct EditKeyDown {
  EditKey key;
};

struct LetterDown {
  char letter;  // 'a' to 'z'
};

using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, WheelTurn, TextTyped, TextComposing,
                                EditKeyDown, LetterDown>;

}  // namespace stillpeak::engine
