#pragma once

#include <string>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/node.hpp"
#include "engine/runtime.hpp"

// What a driver needs to use the screen as a person does.
namespace stillpeak::engine {

struct Aim {
  Vec2 point;
  std::string obstacle;  // why no press can reach the control; empty when one at `point` does
};

// Scrolls the control into view and finds a point where a press reaches it.
Aim AimAt(Runtime& runtime, Node control);

// The buttons, toggles, sliders and inputs that a press can reach, if need be after scrolling.
std::vector<Node> ReachableControls(Runtime& runtime);

bool IsInput(Node node);
bool IsSlider(Node node);

// What is wrong with the screen as shown: text that spills or lacks a glyph, and children that
// overflow their row or column. Each line starts with the node's path.
std::vector<std::string> FindBlemishes(Runtime& runtime);

// The shown, enabled controls of a panel that no press can reach or that are lower than `leastHeight`.
// Each line starts with the control's path.
std::vector<std::string> FindAwkwardControls(Node panel, float leastHeight);

// The pages, sheets and covers of the scene, shown or not: all that a layout starts hidden and that holds
// controls. Numbered rows of a list are none.
std::vector<Node> Panels(Runtime& runtime);

}  // namespace stillpeak::engine
