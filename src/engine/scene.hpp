#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/element.hpp"
#include "engine/layouts.hpp"
#include "engine/pictures.hpp"
#include "engine/pointer.hpp"
#include "engine/runtime.hpp"
#include "engine/scheduler.hpp"
#include "engine/text_entry.hpp"

namespace stillpeak::engine {

// The tree of elements and its life: building, showing, the script calls, destruction.
// Any handler may change the tree, so nothing is freed before the end of the frame.
class Scene {
 public:
  Scene(Platform& platform, const FontMetrics& font, std::string resourceFolder);
  ~Scene();

  Platform& platform() const { return platform_; }
  const FontMetrics& font() const { return font_; }
  const Pictures& pictures() const { return pictures_; }
  const Theme& theme() const { return layouts_.theme; }
  Element* root() const { return root_.get(); }
  std::string ModelFile(std::string_view path) const;

  void Load(std::string name) { nextScene_ = std::move(name); }
  void Unload();
  void Update();
  std::optional<double> NextWake();

  // The layout or model at a resource path, or null.
  std::shared_ptr<const Blueprint> FindBlueprint(std::string_view resource) const;
  Element& Add(Element& parent, std::shared_ptr<const Blueprint> blueprint, std::string name);
  Script& Attach(Element& element, std::unique_ptr<Script> script);
  void SetActive(Element& element, bool active);
  void Destroy(Element& element);
  static void StopTasks(Element& element);

  // Runs the element's listeners as they are now.
  void Notify(Element& element);
  // Calls every script that has been created, or only those shown.
  void TellScripts(bool onlyShown, const std::function<void(Script&)>& call);
  // Runs game code, turning an exception into a fault.
  void Guarded(const Node::Action& action);

  // Something that is drawn has changed, and may have moved others.
  void Touch(const Element& element);
  // Brings every shown element's rectangle up to date.
  void Place();

  Scheduler scheduler;
  Pointer pointer;
  TextEntry entry;
  Vec2 canvas{kDefaultCanvasWidth, kCanvasHeight};
  bool needsDraw = true;
  std::vector<std::string> faults;

 private:
  std::shared_ptr<Element> Build(std::shared_ptr<const Blueprint> blueprint, Element* parent);
  void LoadNextScene();
  void RefreshShown(Element& element);
  void CallScripts(Element& element);
  void StartScripts();

  Platform& platform_;
  const FontMetrics& font_;
  std::string resourceFolder_;
  Pictures pictures_;
  Layouts layouts_;
  std::shared_ptr<Element> root_;
  std::optional<std::string> nextScene_;
  std::vector<Script*> toStart_;
  std::vector<std::shared_ptr<Element>> destroyed_;
  bool needsPlacing_ = true;
  unsigned placementPass_ = 0;
};

}  // namespace stillpeak::engine
