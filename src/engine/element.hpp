#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/blueprint.hpp"
#include "engine/text_block.hpp"

namespace stillpeak::engine {

class Scene;

// What a Node is a handle to. Only the engine sees it.
struct Element : std::enable_shared_from_this<Element> {
  // Sizes found during one placement pass.
  struct Measures {
    unsigned pass = 0;
    std::optional<float> naturalWidth;
    std::optional<Vec2> heightAtWidth;
  };

  ElementKind Kind() const { return blueprint->kind; }
  bool IsControl() const;
  // The rectangle inside the padding.
  Rect Inner() const;
  // A scroll view's Viewport/Content, and how far that can move.
  Element& Content() const { return *children.front()->children.front(); }
  float ScrollRange() const { return std::max(0.0f, Content().rect.h - rect.h); }
  // This or the nearest parent that passes the test.
  Element* Enclosing(bool (*test)(const Element&));
  Element* EnclosingScroll();

  float TextSize() const;
  // The measured text, made on first use. Null when the element has none.
  TextBlock* Block();
  FittedText FitText();

  Scene* scene = nullptr;
  std::shared_ptr<const Blueprint> blueprint;
  std::string name;
  Properties properties;
  Element* parent = nullptr;
  std::vector<std::shared_ptr<Element>> children;

  bool shown = false;
  bool destroyed = false;
  bool selected = false;
  float scrolled = 0;
  float yaw = 0;

  std::vector<std::unique_ptr<Script>> scripts;
  std::vector<std::shared_ptr<TaskRun>> tasks;
  // A button's listeners, or the change handlers of any other control.
  std::vector<Node::Action> listeners;

  Rect rect;
  bool overflows = false;  // its children need more room than it has
  Measures measures;
  std::unique_ptr<TextBlock> block;
};

// Visits the element and all below it, parents first.
template <class Visit>
void ForEach(Element& element, const Visit& visit) {
  visit(element);
  for (const auto& child : element.children) ForEach(*child, visit);
}

template <class Visit>
void ForEachShown(Element& element, const Visit& visit) {
  if (!element.shown) return;
  visit(element);
  for (const auto& child : element.children) ForEachShown(*child, visit);
}

// The node that a path in one of the element's attributes names.
Node Resolve(Element& element, std::string_view path);

}  // namespace stillpeak::engine
