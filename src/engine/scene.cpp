/*
 * Holds the current scene's tree of elements and runs the life of its scripts and tasks.
 * Blueprints are built into elements; showing, hiding and destroying them go through RefreshShown,
 * which updates the flags, stops tasks and calls the scripts. Callbacks may change the tree, so
 * several loops work on copies, and destroyed elements stay in destroyed_ until Update ends or the
 * scene is unloaded. Placement is put off: changes set needsPlacing_, and Place does the work when
 * rectangles are needed.
 */
#include "engine/scene.hpp"

#include <filesystem>

#include <fmt/core.h>

#include "engine/placement.hpp"
#include "engine/platform.hpp"

namespace stillpeak::engine {
namespace {

// Sets the shown flags from here down and lists, parents first, the elements whose flag changed.
void MarkShown(Element& element, std::vector<Element*>& changed) {
  // The parent's flag must already be right. Stopping at an unchanged element is enough, since the
  // elements below depend on it only through this flag.
  const bool shown =
      element.properties.active && !element.destroyed && (!element.parent || element.parent->shown);
  if (shown == element.shown) return;
  element.shown = shown;
  changed.push_back(&element);
  for (const auto& child : element.children) MarkShown(*child, changed);
}

}  // namespace

// Members are initialised in the order in which the class declares them, so resourceFolder_ and
// pictures_ have to be declared ahead of layouts_, which reads both.
Scene::Scene(Platform& platform, const FontMetrics& font, std::string resourceFolder)
    : scheduler(platform, [this](std::string fault) { faults.push_back(std::move(fault)); }),
      pointer(*this),
      entry(*this),
      platform_(platform),
      font_(font),
      resourceFolder_(std::move(resourceFolder)),
      pictures_(resourceFolder_ + "/pictures"),
      layouts_(Layouts::Read(resourceFolder_ + "/layouts", pictures_)) {}

Scene::~Scene() {
  Unload();
}

std::string Scene::ModelFile(std::string_view path) const {
  return fmt::format("{}/models/{}.model", resourceFolder_, path);
}

void Scene::Unload() {
  if (!root_) return;
  // Tasks end first, while all that their locals may touch is still there.
  std::vector<Element*> all;
  ForEach(*root_, [&](Element& element) {
    element.shown = false;
    all.push_back(&element);
  });
  for (Element* element : all) StopTasks(*element);
  ForEach(*root_, [](Element& element) { element.destroyed = true; });
  // The queue holds plain pointers to scripts, which would dangle once the tree is gone.
  toStart_.clear();
  destroyed_.clear();
  root_.reset();
}

void Scene::LoadNextScene() {
  if (!nextScene_) return;
  // Taking the name out first means that a missing layout is reported once, and the old scene
  // stays up.
  const std::string resource = "scenes/" + *std::exchange(nextScene_, std::nullopt);
  const auto blueprint = FindBlueprint(resource);
  if (!blueprint) return faults.push_back(fmt::format("there is no layout \"{}\"", resource));
  Unload();
  root_ = Build(blueprint, nullptr);
  RefreshShown(*root_);
}

// Scripts are started before the due tasks and again after them, so that what a task has shown
// gets its OnStart in the same frame. A scene asked for during the frame is swapped in at its end.
// The last StartScripts empties toStart_, so no pointer in it outlives the elements that
// destroyed_ lets go.
void Scene::Update() {
  LoadNextScene();
  StartScripts();
  scheduler.RunDue();
  StartScripts();
  scheduler.EndFrame();
  LoadNextScene();
  StartScripts();
  destroyed_.clear();
}

std::optional<double> Scene::NextWake() {
  if (nextScene_ || !toStart_.empty()) return platform_.RunTime();
  return scheduler.NextWake();
}

std::shared_ptr<const Blueprint> Scene::FindBlueprint(std::string_view resource) const {
  const auto layout = layouts_.blueprints.find(resource);
  if (layout != layouts_.blueprints.end()) return layout->second;

  // A model's name can come from a save, which must not lead out of the folder.
  std::error_code unreadable;
  // A NUL would cut the path short when the system reads it. With the error code, a path that
  // cannot be examined counts as no file instead of throwing.
  if (resource.find("..") != std::string_view::npos || resource.find('\0') != std::string_view::npos ||
      !std::filesystem::is_regular_file(ModelFile(resource), unreadable)) {
    return nullptr;
  }
  return std::make_shared<Blueprint>(Blueprint{.model = std::string(resource)});
}

// Leaves the shown flags alone: the caller first links the new element into the tree, then calls
// RefreshShown, as Add and LoadNextScene do.
std::shared_ptr<Element> Scene::Build(std::shared_ptr<const Blueprint> blueprint, Element* parent) {
  auto element = std::make_shared<Element>();
  element->scene = this;
  element->name = blueprint->name;
  element->properties = blueprint->properties;
  element->parent = parent;
  element->blueprint = blueprint;
  for (const ScriptFactory make : blueprint->scripts) Attach(*element, make());
  for (const auto& child : blueprint->children) element->children.push_back(Build(child, element.get()));
  return element;
}

Element& Scene::Add(Element& parent, std::shared_ptr<const Blueprint> blueprint, std::string name) {
  Element& element = *parent.children.emplace_back(Build(std::move(blueprint), &parent));
  element.name = std::move(name);
  RefreshShown(element);
  return element;
}

Script& Scene::Attach(Element& element, std::unique_ptr<Script> script) {
  Script& attached = *element.scripts.emplace_back(std::move(script));
  attached.node_ = Node(&element);
  CallScripts(element);
  return attached;
}

void Scene::SetActive(Element& element, bool active) {
  element.properties.active = active;
  RefreshShown(element);
}

void Scene::Destroy(Element& element) {
  // Hiding comes first, so that OnHide runs while the element is still in the tree. The root has
  // no parent and is only hidden; an element already destroyed, perhaps by its own OnHide, needs
  // no second removal.
  SetActive(element, false);
  if (element.destroyed || !element.parent) return;
  ForEach(element, [](Element& below) { below.destroyed = true; });
  destroyed_.push_back(element.shared_from_this());
  std::erase(element.parent->children, destroyed_.back());
  RefreshShown(element);  // in case a script showed it again while being hidden
}

void Scene::StopTasks(Element& element) {
  for (const auto& run : std::exchange(element.tasks, {})) run->Cancel();
}

void Scene::RefreshShown(Element& element) {
  std::vector<Element*> changed;
  MarkShown(element, changed);
  if (changed.empty()) return;
  needsPlacing_ = needsDraw = true;
  // The changed flags all went the same way as the top one, so one test covers the list. Tasks are
  // stopped before the first OnHide.
  if (!element.shown) {
    for (Element* hidden : changed) StopTasks(*hidden);
  }
  for (Element* each : changed) CallScripts(*each);
}

// Each call may show or hide the element again, so its state is read anew before the next.
void Scene::CallScripts(Element& element) {
  // Goes by index because a callback may attach another script and move the vector's storage. If
  // OnCreate hides the element, script.shown_ and element.shown are both false, and neither OnShow
  // nor OnHide follows.
  for (std::size_t i = 0; i < element.scripts.size(); ++i) {
    Script& script = *element.scripts[i];
    if (element.shown && !std::exchange(script.created_, true)) Guarded([&] { script.OnCreate(); });
    if (script.shown_ == element.shown) continue;
    script.shown_ = element.shown;
    if (script.shown_ && !script.started_) toStart_.push_back(&script);
    Guarded([&] { script.shown_ ? script.OnShow() : script.OnHide(); });
  }
}

void Scene::StartScripts() {
  while (!toStart_.empty()) {
    for (Script* script : std::exchange(toStart_, {})) {
      // A script hidden before its turn is skipped and queued again when next shown; one that was
      // queued twice starts once.
      if (script->shown_ && !std::exchange(script->started_, true)) Guarded([&] { script->OnStart(); });
    }
  }
}

void Scene::Notify(Element& element) {
  for (const Node::Action& listener : std::vector(element.listeners)) Guarded(listener);
}

void Scene::TellScripts(bool onlyShown, const std::function<void(Script&)>& call) {
  if (!root_) return;
  std::vector<Script*> scripts;
  ForEach(*root_, [&](Element& element) {
    for (const auto& script : element.scripts) {
      if (onlyShown ? script->shown_ : script->created_) scripts.push_back(script.get());
    }
  });
  for (Script* script : scripts) Guarded([&] { call(*script); });
}

void Scene::Guarded(const Node::Action& action) {
  try {
    action();
  } catch (const std::exception& error) {
    faults.push_back(std::string("a handler failed: ") + error.what());
  }
}

void Scene::Touch(const Element& element) {
  // A hidden element needs no placing, and RefreshShown sets both flags when it appears.
  if (element.shown) needsPlacing_ = needsDraw = true;
}

void Scene::Place() {
  // The flag is cleared first, so a Touch during placement asks for another. The counter gives
  // each call a new pass number, as PlaceTree requires.
  if (root_ && std::exchange(needsPlacing_, false))
    PlaceTree(*root_, {0, 0, canvas.x, canvas.y}, ++placementPass_);
}

}  // namespace stillpeak::engine
