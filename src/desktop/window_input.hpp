#pragma once

#include <optional>

#include "engine/input.hpp"

union SDL_Event;

namespace stillpeak::desktop {

// Where the canvas lies in the window, in the window's own coordinates.
struct Placement {
  engine::Vec2 origin;
  float scale = 1;  // per canvas unit

  engine::Vec2 ToCanvas(int x, int y) const { return {(x - origin.x) / scale, (y - origin.y) / scale}; }
};

// What an event means to the engine, if anything. SDL reports a finger as the mouse.
std::optional<engine::InputEvent> TranslateInput(const SDL_Event& event, const Placement& placement);

}  // namespace stillpeak::desktop
