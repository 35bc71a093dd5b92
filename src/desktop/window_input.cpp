/*
 * Turns one SDL event at a time into the engine's own input event, keeping no state between calls.
 * TranslateInput chooses by event type: mouse positions pass through the placement into canvas
 * units, text is handed on, and key presses go to TranslateKey. Whatever has no meaning for the
 * engine gives nullopt.
 */
#include "desktop/window_input.hpp"

#include <utility>

#include <SDL_events.h>

namespace stillpeak::desktop {
namespace {

using engine::EditKey;

constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}, {SDLK_TAB, EditKey::Tab},
    {SDLK_PASTE, EditKey::Paste},
};

std::optional<engine::InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  const bool control = event.keysym.mod & KMOD_CTRL;
  const bool shift = event.keysym.mod & KMOD_SHIFT;
  // Neither chord would get through further down: Insert is not in the table, and letters with
  // Ctrl held are dropped.
  if ((control && key == SDLK_v) || (shift && key == SDLK_INSERT)) return engine::EditKeyDown{EditKey::Paste};
  for (const auto& [code, editKey] : kEditKeys) {
    if (code == key) return engine::EditKeyDown{editKey};
  }
  // Letter keycodes equal lower-case ASCII, even with Shift held, so the cast fits a char. Repeats
  // are dropped here but not for the editing keys above, so a held Backspace keeps sending events.
  if (key >= SDLK_a && key <= SDLK_z && !control && !event.repeat)
    return engine::LetterDown{static_cast<char>(key)};
  return std::nullopt;
}

}  // namespace

std::optional<engine::InputEvent> TranslateInput(const SDL_Event& event, const Placement& placement) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      const engine::Vec2 point = placement.ToCanvas(event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONUP) return engine::PointerUp{point};
      return engine::PointerDown{point};
    }
    case SDL_MOUSEMOTION:
      // Moves count only while the left button is held; hovering yields nothing.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
      return engine::PointerMove{placement.ToCanvas(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return engine::WheelTurn{placement.ToCanvas(event.wheel.mouseX, event.wheel.mouseY),
                               event.wheel.preciseY};
    case SDL_TEXTINPUT: return engine::TextTyped{event.text.text};
    case SDL_TEXTEDITING: return engine::TextComposing{event.edit.text};
    case SDL_TEXTEDITING_EXT: return engine::TextComposing{event.editExt.text};
    case SDL_KEYDOWN: return TranslateKey(event.key);
    default: return std::nullopt;
  }
}

}  // namespace stillpeak::desktop
