/*
 * Finds the element under a point and turns presses, moves and wheel turns into clicks, slider
 * values, focus and scrolling. Down remembers the pressed control and a scroll view around the
 * point; Move and Up work from that memory until the press ends. A press that turns into a drag
 * forgets its control, so one gesture does not both scroll and click.
 */
#include "engine/pointer.hpp"

#include <cmath>
#include <ranges>

#include "engine/scene.hpp"

namespace stillpeak::engine {
namespace {

constexpr float kDragThreshold = 12;
constexpr float kWheelStep = 90;
constexpr float kKnobSize = 40;

bool StopsPresses(const Element& element) {
  const std::optional<Gradient>& fill = element.properties.coat.fill;
  return element.IsControl() || element.Kind() == ElementKind::Scroll ||
         (fill && (fill->top.a || fill->bottom.a));
}

// Children are tried last to first, so a later sibling wins over an earlier one and a child over
// its parent. A child outside its parent's rectangle can still be hit, unless the parent clips. A
// passive element takes its whole subtree out of the search.
Element* HitBelow(Element& element, Vec2 point) {
  if (!element.shown || element.properties.passive) return nullptr;
  const bool inside = element.rect.Contains(point);
  if (!inside && element.properties.clip) return nullptr;
  for (const auto& child : element.children | std::views::reverse) {
    if (Element* hit = HitBelow(*child, point)) return hit;
  }
  return inside && StopsPresses(element) ? &element : nullptr;
}

void Slide(Element& slider, Vec2 point) {
  const Rect track = SliderTrack(slider);
  // A slider 240 wide at x 100 has a track 200 wide from 120, so a press at 170 gives 0.25. The
  // floor of 1 prevents a division by zero when the slider is just as wide as its knob.
  const float share = (point.x - track.x) / std::max(track.w, 1.0f);
  Node(&slider).SetValue(std::lerp(slider.properties.minimum, slider.properties.maximum, share));
}

}  // namespace

Element* HitTest(Scene& scene, Vec2 point) {
  scene.Place();
  return scene.root() && scene.root()->rect.Contains(point) ? HitBelow(*scene.root(), point) : nullptr;
}

Element* ControlAt(Scene& scene, Vec2 point) {
  Element* hit = HitTest(scene, point);
  return hit ? hit->Enclosing([](const Element& element) { return element.IsControl(); }) : nullptr;
}

Rect SliderTrack(const Element& slider) {
  const Rect& rect = slider.rect;
  return {rect.x + kKnobSize / 2, rect.Centre().y - kKnobSize / 2, rect.w - kKnobSize, kKnobSize};
}

void Pointer::Down(Vec2 point) {
  Element* control = ControlAt(scene_, point);
  if (control && !control->properties.enabled) control = nullptr;
  pressed_ = Node(control);
  scroll_ = Node(ScrollAt(point));
  dragging_ = false;
  last_ = point;
  scene_.needsDraw = true;

  const ElementKind kind = control ? control->Kind() : ElementKind::Plain;
  kind == ElementKind::Input ? scene_.entry.Focus(*control, point.x) : scene_.entry.Blur();
  if (kind == ElementKind::Slider) Slide(*control, point);
}

void Pointer::Move(Vec2 point) {
  Element* pressed = pressed_.element();
  if (pressed && pressed->Kind() == ElementKind::Slider) return Slide(*pressed, point);

  Element* scroll = scroll_.element();
  // last_ stays at the press until the threshold is met, so slow moves add up: from y 500, 489
  // does nothing, while 488 starts the drag and scrolls by 12.
  if (!scroll || (!dragging_ && std::abs(point.y - last_.y) < kDragThreshold)) return;
  dragging_ = true;
  pressed_ = {};
  ScrollBy(*scroll, last_.y - point.y);
  last_ = point;
}

void Pointer::Up(Vec2 point) {
  // Emptied before Click, so that Holds is already false for whatever the click runs.
  const Node pressed = std::exchange(pressed_, {});
  scroll_ = {};
  if (!pressed) return;
  scene_.needsDraw = true;
  if (ControlAt(scene_, point) == pressed.element()) pressed.Click();
}

void Pointer::Wheel(Vec2 point, float notches) {
  if (Element* scroll = ScrollAt(point)) ScrollBy(*scroll, -notches * kWheelStep);
}

// The innermost one that has somewhere to go.
Element* Pointer::ScrollAt(Vec2 point) {
  Element* hit = HitTest(scene_, point);
  if (!hit) return nullptr;
  return hit->Enclosing(
      [](const Element& e) { return e.Kind() == ElementKind::Scroll && e.ScrollRange() > 0; });
}

void Pointer::ScrollBy(Element& scroll, float distance) {
  scene_.Place();
  scroll.scrolled += distance;
  scene_.Touch(scroll);
}

}  // namespace stillpeak::engine
