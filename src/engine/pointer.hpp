#pragma once

#include "engine/geometry.hpp"
#include "engine/node.hpp"

namespace stillpeak::engine {

class Scene;

// The topmost element at a point that takes presses or keeps them from what lies behind.
Element* HitTest(Scene& scene, Vec2 point);
// The control that a press at a point goes to, disabled or not.
Element* ControlAt(Scene& scene, Vec2 point);
// The stretch that a slider's knob moves along, with the knob's height.
Rect SliderTrack(const Element& slider);

// Turns the mouse or a finger into presses, slides and scrolling.
class Pointer {
 public:
  explicit Pointer(Scene& scene) : scene_(scene) {}

  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up(Vec2 point);
  void Wheel(Vec2 point, float notches);

  bool Holds(const Element& element) const { return pressed_.element() == &element; }

 private:
  Element* ScrollAt(Vec2 point);
  void ScrollBy(Element& scroll, float distance);

  Scene& scene_;
  Node pressed_;
  Node scroll_;  // the scroll view under the press
  bool dragging_ = false;
  Vec2 last_;  // where the press began, or the drag was last
};

}  // namespace stillpeak::engine
