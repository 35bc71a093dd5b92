// Node: the tree, activation, place, scripts and tasks.
#include <algorithm>

#include <fmt/core.h>

#include "engine/node.hpp"
#include "engine/scene.hpp"

namespace stillpeak::engine {
namespace {

// Going up skips unnamed elements, the counterpart of NamedChild looking through them on the way
// down. The topmost element is returned even if unnamed, so null comes back only for an element
// that has no parent itself.
Element* NamedParent(const Element& element) {
  Element* parent = element.parent;
  while (parent && parent->name.empty() && parent->parent) parent = parent->parent;
  return parent;
}

// Depth first, in child order. Only unnamed children are looked into, so what lies below a named
// child needs a path step of its own. TryFind passes no empty name, so an unnamed child can't
// match.
Element* NamedChild(const Element& parent, std::string_view name) {
  for (const auto& child : parent.children) {
    if (child->name == name) return child.get();
    if (Element* below = child->name.empty() ? NamedChild(*child, name) : nullptr) return below;
  }
  return nullptr;
}

void CollectNamedChildren(const Element& parent, std::vector<Node>& children) {
  for (const auto& child : parent.children) {
    if (child->name.empty()) {
      CollectNamedChildren(*child, children);
    } else {
      children.emplace_back(child.get());
    }
  }
}

// The parameters are taken by value because the coroutine outlives the call that starts it. The
// loop has no exit of its own.
Task Repeating(float firstDelay, float period, Node::Action action, Scene* scene) {
  co_await Seconds(firstDelay);
  for (;;) {
    scene->Guarded(action);
    co_await Seconds(period);
  }
}

}  // namespace

// The element is held weakly, so a Node doesn't keep it alive.
Node::Node(Element* element) {
  if (element) element_ = element->weak_from_this();
}

// The shared pointer from lock() is gone when this returns, so the result must not be stored: it
// is valid only while the tree still owns the element. One marked destroyed counts as missing even
// if something still holds it.
Element* Node::element() const {
  Element* element = element_.lock().get();
  return element && !element->destroyed ? element : nullptr;
}

std::string Node::Name() const {
  return *this ? element()->name : "";
}

// The topmost element adds nothing: "Title" in "Menu" below it gives "Menu/Title". Unnamed
// elements in between leave no trace, so "(unnamed)" can only stand at the end.
std::string Node::Path() const {
  if (!Parent()) return "";
  const std::string above = Parent().Path();
  const std::string name = Name().empty() ? "(unnamed)" : Name();
  return above.empty() ? name : above + '/' + name;
}

Node Node::TryFind(std::string_view path) const {
  Element* found = element();
  while (found && !path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    // "A/B" loses two characters for its first step; the min covers the last step, which has no
    // slash after it. An empty path gives the node itself.
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    if (step == "..") {
      // Going above the topmost element gives null, which ends the loop and yields an empty Node.
      found = NamedParent(*found);
    } else if (step != "." && !step.empty()) {
      found = NamedChild(*found, step);
    }
  }
  return Node(found);
}

Node Node::Find(std::string_view path) const {
  const Node found = TryFind(path);
  // A search from an empty Node records nothing, so a chain of searches reports just the first
  // miss.
  if (!found && *this) {
    element()->scene->faults.push_back(fmt::format("there is no node \"{}\" below \"{}\"", path, Path()));
  }
  return found;
}

Node Node::Parent() const {
  return Node(*this ? NamedParent(*element()) : nullptr);
}

std::vector<Node> Node::Children() const {
  std::vector<Node> children;
  if (*this) CollectNamedChildren(*element(), children);
  return children;
}

Node Node::Child(int index) const {
  const std::vector<Node> children = Children();
  return index >= 0 && index < std::ssize(children) ? children[index] : Node();
}

Node Node::Instantiate(std::string_view resource) const {
  if (!*this) return {};
  Scene& scene = *element()->scene;
  const auto blueprint = scene.FindBlueprint(resource);
  if (!blueprint) {
    scene.faults.push_back(fmt::format("there is no layout or model \"{}\"", resource));
    return {};
  }
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole text is the name.
  const std::string_view fileName = resource.substr(resource.rfind('/') + 1);
  return Node(&scene.Add(*element(), blueprint, fmt::format("{}(Clone)", fileName)));
}

void Node::MoveToFront() const {
  Element* moved = element();
  if (!moved || !moved->parent) return;
  auto& siblings = moved->parent->children;
  const auto at = std::ranges::find(siblings, moved, &std::shared_ptr<Element>::get);
  // The last sibling is the front. Rotating keeps the others in order: moving A in A, B, C gives
  // B, C, A.
  std::rotate(at, at + 1, siblings.end());
  moved->scene->Touch(*moved);
}

void Node::Destroy() const {
  if (*this) element()->scene->Destroy(*element());
}

void Node::DestroyChildren() const {
  // Children() returns its own list, so destroying doesn't disturb the loop.
  for (const Node& child : Children()) child.Destroy();
}

std::string Node::Data(std::string_view key) const {
  if (!*this) return "";
  const auto& data = element()->blueprint->data;
  const auto found = data.find(key);
  return found != data.end() ? found->second : "";
}

void Node::SetActive(bool active) const {
  if (*this) element()->scene->SetActive(*element(), active);
}

bool Node::IsActive() const {
  return *this && element()->properties.active;
}

bool Node::IsShown() const {
  return *this && element()->shown;
}

Vec2 Node::Size() const {
  if (!*this) return {};
  // The rect holds the result of the last placement, so the scene must place before it is read.
  element()->scene->Place();
  return {element()->rect.w, element()->rect.h};
}

Script* Node::ScriptAt(int index) const {
  return *this && index < std::ssize(element()->scripts) ? element()->scripts[index].get() : nullptr;
}

Script* Node::Attach(std::unique_ptr<Script> script) const {
  return *this ? &element()->scene->Attach(*element(), std::move(script)) : nullptr;
}

void Node::Start(Task task) const {
  if (!IsShown()) return;
  Element& owner = *element();
  // Runs that are over are swept out here, so that the list doesn't grow with each start.
  std::erase_if(owner.tasks, [](const auto& run) { return run->Over(); });
  Scheduler& scheduler = owner.scene->scheduler;
  scheduler.Resume(owner.tasks.emplace_back(scheduler.Adopt(std::move(task))));
}

void Node::Repeat(float firstDelay, float period, Action action) const {
  if (*this) Start(Repeating(firstDelay, period, std::move(action), element()->scene));
}

void Node::StopTasks() const {
  if (*this) Scene::StopTasks(*element());
}

}  // namespace stillpeak::engine
