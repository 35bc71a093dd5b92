// Node: text, looks and controls.
#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "engine/node.hpp"
#include "engine/scene.hpp"

namespace stillpeak::engine {
namespace {

// Sets a field of the element, if there is one, and says whether that changed it.
template <class Owner, class Field, class Value>
bool Change(Element* element, Field Owner::*member, Value value) {
  // An empty handle ends here, so callers need no check of their own.
  if (!element) return false;
  Field* field;
  // The member pointer's class decides where the field lies: in the element itself or in its
  // properties.
  if constexpr (std::is_same_v<Owner, Element>) {
    field = &(element->*member);
  } else {
    field = &(element->properties.*member);
  }
  // An equal value neither touches the scene nor counts as a change. Setters that notify rely on
  // this: a handler that sets the same value again does not start another round.
  if (*field == value) return false;
  *field = std::move(value);
  element->scene->Touch(*element);
  return true;
}

// For edits that Change cannot express as one field. It does not compare, so the scene is touched
// every time.
template <class Edit>
void EditProperties(Element* element, const Edit& edit) {
  if (!element) return;
  edit(element->properties);
  element->scene->Touch(*element);
}

Element* FirstWithText(Element& element) {
  // An empty text counts as well, since the test is whether the optional holds a value. The
  // element itself comes before its children, and each child's subtree before the next child.
  if (element.properties.text) return &element;
  for (const auto& child : element.children) {
    if (Element* found = FirstWithText(*child)) return found;
  }
  return nullptr;
}

// Falls back to the node's own element when there is no text at or below it, so setting a text
// creates one there. Null only for an empty handle.
Element* TextHolder(const Node& node) {
  Element* below = node ? FirstWithText(*node.element()) : nullptr;
  return below ? below : node.element();
}

// Like std::clamp, but what is not a number counts as the least.
float Within(float value, float least, float most) {
  // Any comparison with NaN is false, so it ends at `least`; 5 within 0 to 1 gives 1.
  return value > least ? std::min(value, most) : least;
}

// Searches from the button up through its parents, so the nearest script that offers the name wins
// and the rest are not asked.
void CallExposed(Element& button) {
  const std::string& name = button.properties.call;
  for (Element* element = &button; element; element = element->parent) {
    for (const auto& script : element->scripts) {
      // The action is copied before it runs, so it survives even if it destroys the script that
      // holds it.
      if (const Node::Action* action = script->Exposed(name))
        return button.scene->Guarded(Node::Action(*action));
    }
  }
  button.scene->faults.push_back(
      fmt::format("no script offers \"{}\" to \"{}\"", name, Node(&button).Path()));
}

// The order matters: a path listed under both hide and show ends up shown, and flip sees the state
// the earlier steps left.
void RunDeclaredActions(Element& button) {
  const Properties& properties = button.properties;
  if (!properties.call.empty()) CallExposed(button);
  for (const std::string& path : properties.hide) Resolve(button, path).Hide();
  for (const std::string& path : properties.show) Resolve(button, path).Show();
  for (const std::string& path : properties.flip) {
    const Node flipped = Resolve(button, path);
    flipped.SetActive(!flipped.IsActive());
  }
}

void ScrollTo(const Node& node, float distance) {
  Change(node ? node.element()->EnclosingScroll() : nullptr, &Element::scrolled, distance);
}

}  // namespace

Vec2 Node::Position() const {
  return *this ? element()->properties.shift : Vec2();
}

void Node::SetPosition(Vec2 position) const {
  Change(element(), &Properties::shift, position);
}

void Node::SetHeight(float height) const {
  // Replaces whatever kind of height the layout gave, so the node no longer follows it.
  EditProperties(element(), [&](Properties& p) { p.down.length = {Length::Kind::Fixed, height}; });
}

std::string Node::Text() const {
  return *this ? TextHolder(*this)->properties.text.value_or("") : "";
}

void Node::SetText(std::string text) const {
  Element* holder = TextHolder(*this);
  if (!Change(holder, &Properties::text, std::move(text))) return;
  // The block was made from the old text and must go before the handlers run, or they could
  // measure outdated lines.
  holder->block.reset();
  // Only an input notifies; changing a plain label runs nothing.
  if (holder->Kind() == ElementKind::Input) holder->scene->Notify(*holder);
}

void Node::SetTextColor(Color color) const {
  EditProperties(TextHolder(*this), [&](Properties& p) { p.coat.text = color; });
}

int Node::LineCount() const {
  Element* holder = TextHolder(*this);
  if (!holder || !holder->Block()) return 0;
  // The width used for wrapping is valid only after placing.
  holder->scene->Place();
  // A hidden text has no width to wrap at.
  const bool wraps = holder->shown && holder->properties.wrap;
  const TextLines& lines = wraps ? holder->Block()->Wrapped(holder->Inner().w) : holder->Block()->Unwrapped();
  return static_cast<int>(lines.lines.size());
}

std::string Node::Picture() const {
  return *this ? element()->properties.picture : "";
}

void Node::SetPicture(std::string path) const {
  if (!*this) return;
  Scene& scene = *element()->scene;
  if (!path.empty() && !scene.pictures().Has(path)) {
    scene.faults.push_back(fmt::format("there is no picture \"{}\" for \"{}\"", path, Path()));
    // Goes on with no picture after the fault, so the previous one does not stay.
    path.clear();
  }
  Change(element(), &Properties::picture, std::move(path));
}

void Node::SetTint(Color tint) const {
  Change(element(), &Properties::tint, tint);
}

void Node::SetFill(float amount) const {
  Change(element(), &Properties::amount, Within(amount, 0, 1));
}

void Node::SetStyle(std::string_view names) const {
  // Runs only when the element exists, so the inner element() cannot be null here.
  EditProperties(element(), [&](Properties& p) { element()->scene->theme().ApplyStyles(p, names); });
}

void Node::SetSelected(bool selected) const {
  Change(element(), &Element::selected, selected);
}

float Node::Yaw() const {
  return *this ? element()->yaw : 0;
}

void Node::SetYaw(float degrees) const {
  Change(element(), &Element::yaw, degrees);
}

void Node::SetEnabled(bool enabled) const {
  Change(element(), &Properties::enabled, enabled);
}

bool Node::IsEnabled() const {
  return *this && element()->properties.enabled;
}

void Node::OnClick(Action action) const {
  if (*this) element()->listeners.push_back(std::move(action));
}

void Node::SetOnClick(Action action) const {
  // Toggle, slide and text handlers are kept in the same list, so they are removed too.
  ClearClicks();
  OnClick(std::move(action));
}

void Node::ClearClicks() const {
  if (*this) element()->listeners.clear();
}

void Node::Click() const {
  // Also false for an empty handle, which makes the dereference below valid.
  if (!IsEnabled()) return;
  Element& control = *element();
  // Goes through SetOn, so the handlers run as for any other change.
  if (control.Kind() == ElementKind::Toggle) SetOn(!IsOn());
  if (control.Kind() != ElementKind::Button) return;
  // Listeners added in code run before the actions that the layout declares.
  control.scene->Notify(control);
  RunDeclaredActions(control);
}

bool Node::IsOn() const {
  return *this && element()->properties.on;
}

void Node::SetOn(bool on) const {
  if (Change(element(), &Properties::on, on)) element()->scene->Notify(*element());
}

void Node::OnToggle(std::function<void(bool)> handler) const {
  // Wraps the handler as an ordinary listener that asks for the state when it runs. The captured
  // handle is weak, so the element does not keep itself alive through its own list.
  OnClick([toggle = *this, handler = std::move(handler)] { handler(toggle.IsOn()); });
}

float Node::Value() const {
  return *this ? element()->properties.value : 0;
}

void Node::SetValue(float value) const {
  Element* slider = element();
  if (!slider) return;
  // Limited before the comparison: on a slider from 0 to 10 that stands at 10, setting 12 changes
  // nothing and runs no handler.
  value = Within(value, slider->properties.minimum, slider->properties.maximum);
  if (Change(slider, &Properties::value, value)) slider->scene->Notify(*slider);
}

void Node::OnSlide(std::function<void(float)> handler) const {
  OnClick([slider = *this, handler = std::move(handler)] { handler(slider.Value()); });
}

void Node::OnTextChanged(std::function<void(const std::string&)> handler) const {
  OnClick([input = *this, handler = std::move(handler)] { handler(input.Text()); });
}

void Node::ScrollToTop() const {
  ScrollTo(*this, 0);
}

void Node::ScrollToEnd() const {
  // Nothing is measured here; the largest float lies past the end of any content.
  ScrollTo(*this, std::numeric_limits<float>::max());
}

void Node::ScrollToParagraph(int index) const {
  Element* holder = TextHolder(*this);
  Element* view = holder ? holder->EnclosingScroll() : nullptr;
  if (!view || !holder->Block()) return;
  holder->scene->Place();
  // Both rectangles move together when scrolling, so their difference is the text's offset within
  // the content.
  float distance = holder->rect.y - view->Content().rect.y;
  // Adds up the heights of the lines before the wanted paragraph. With index 1 and a first
  // paragraph wrapped into two lines of size 20 at line height 1.5, it adds 60. An index past the
  // last break ends below the text.
  for (const TextLine& line : holder->FitText().lines.lines) {
    if (index <= 0) break;
    distance += line.size * holder->properties.lineHeight;
    // Only a line that ends in a real break finishes a paragraph; a wrapped one does not. The test
    // for zero guards the index of an empty first line.
    if (line.end > 0 && holder->Block()->characters()[line.end - 1].code == '\n') --index;
  }
  ScrollTo(*this, distance);
}

}  // namespace stillpeak::engine
