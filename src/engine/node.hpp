#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/task.hpp"

namespace stillpeak::engine {

struct Element;
class Script;

// A handle to one element of the scene. Once the element is destroyed the handle is empty, and on an
// empty handle every change does nothing and every question gives a zero value.
//
// Unnamed elements only arrange their children: paths, Parent and Children look straight through them.
class Node {
 public:
  using Action = std::function<void()>;

  Node() = default;
  explicit Node(Element* element);

  explicit operator bool() const { return element() != nullptr; }
  bool operator==(const Node& other) const { return element() == other.element(); }

  // The tree.
  std::string Name() const;
  std::string Path() const;
  // "A/B/C" below this node, shown or not; ".." is the parent. A miss is reported as a fault.
  Node Find(std::string_view path) const;
  Node TryFind(std::string_view path) const;
  Node Parent() const;
  std::vector<Node> Children() const;
  Node Child(int index) const;  // empty past the end
  // Adds the layout or model at a resource path as the last child, named "<file name>(Clone)".
  Node Instantiate(std::string_view resource) const;
  void MoveToFront() const;
  void Destroy() const;
  void DestroyChildren() const;
  // The layout's data-<key> attribute.
  std::string Data(std::string_view key) const;

  // Activation. A node is shown while it and all its parents are active.
  void SetActive(bool active) const;
  void Show() const { SetActive(true); }
  void Hide() const { SetActive(false); }
  bool IsActive() const;
  bool IsShown() const;

  // Place, in canvas units. The position is counted from where the layout puts the node, y up.
  Vec2 Position() const;
  void SetPosition(Vec2 position) const;
  Vec2 Size() const;
  void SetHeight(float height) const;

  // Text: this node's own, or else the first below it. On an input, setting it runs the handlers.
  std::string Text() const;
  void SetText(std::string text) const;
  void SetTextColor(Color color) const;
  int LineCount() const;

  // Looks.
  std::string Picture() const;
  void SetPicture(std::string path) const;      // "" for none; an unknown path is reported as a fault
  void SetTint(Color tint) const;               // of the picture, or else of the background
  void SetFill(float amount) const;             // the share, from the left, of a bar or picture that is drawn
  void SetStyle(std::string_view names) const;  // applies styles of the theme over the present look
  void SetSelected(bool selected) const;
  float Yaw() const;  // of a model, in degrees
  void SetYaw(float degrees) const;

  // Controls.
  void SetEnabled(bool enabled) const;
  bool IsEnabled() const;
  void OnClick(Action action) const;     // adds a listener
  void SetOnClick(Action action) const;  // replaces all listeners
  void ClearClicks() const;              // leaves what the layout declares
  void Click() const;                    // acts as a press does, wherever the button is
  bool IsOn() const;
  void SetOn(bool on) const;  // a change runs the handlers
  void OnToggle(std::function<void(bool)> handler) const;
  float Value() const;
  void SetValue(float value) const;  // clamped to the slider's range; a change runs the handlers
  void OnSlide(std::function<void(float)> handler) const;
  void OnTextChanged(std::function<void(const std::string&)> handler) const;
  // Of this scroll view, or else the one around this node.
  void ScrollToTop() const;
  void ScrollToEnd() const;
  // Scrolls to what follows that many line breaks of this node's text, which lies in a scroll view.
  void ScrollToParagraph(int index) const;

  // Scripts. Get gives null when the node has no such script.
  template <class T>
  T* Get() const {
    for (int i = 0; Script* script = ScriptAt(i); ++i) {
      if (auto* found = dynamic_cast<T*>(script)) return found;
    }
    return nullptr;
  }
  template <class T>
  T* Add() const {
    return static_cast<T*>(Attach(std::make_unique<T>()));
  }

  // Tasks and repeats end when the node stops being shown, and do not start on one that is not.
  void Start(Task task) const;
  void Repeat(float firstDelay, float period, Action action) const;
  void StopTasks() const;

  // For the engine's own use.
  Element* element() const;

 private:
  Script* ScriptAt(int index) const;
  Script* Attach(std::unique_ptr<Script> script) const;

  std::weak_ptr<Element> element_;
};

}  // namespace stillpeak::engine
