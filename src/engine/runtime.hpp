#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_list.hpp"
#include "engine/input.hpp"
#include "engine/node.hpp"

namespace stillpeak::engine {

class FontMetrics;
class Pictures;
class Platform;
class Scene;

inline constexpr float kCanvasHeight = 1280;
inline constexpr float kDefaultCanvasWidth = 720;

// The engine as its host (a window or the driver) and the game see it. A host's loop is: Handle each
// input, deliver web replies, Update, Draw if NeedsDraw, then sleep until NextWake or the next event.
class Runtime {
 public:
  // Reads the theme, every layout and the picture manifest below `resourceFolder`.
  // Throws std::runtime_error with file, line and cause when one is faulty.
  Runtime(Platform& platform, const FontMetrics& font, const std::string& resourceFolder);
  ~Runtime();

  // Replaces the scene by layouts/scenes/<name>.xml in the next Update.
  void LoadScene(std::string name);
  Node Root() const;
  // Tells the scripts that the app closes, and takes the scene down.
  void Close();

  void Handle(const InputEvent& event);
  // Runs everything that is due by Platform::RunTime.
  void Update();
  // The run time at which Update next has work; it may be past.
  std::optional<double> NextWake() const;
  bool NeedsDraw() const;
  DisplayList Draw();
  // Where the caret is while an input has the focus, for the input method's window.
  std::optional<Rect> Caret();

  Vec2 CanvasSize() const;
  void SetCanvasWidth(float width);
  // How many seconds of game time pass in one of run time.
  void SetTimeScale(float scale);

  const Pictures& pictures() const;
  // The file of the model at a resource path.
  std::string ModelFile(std::string_view path) const;

  // Missing nodes and pictures, and exceptions that left a handler or task. The game goes on after one.
  void ReportFault(std::string fault);
  std::vector<std::string> TakeFaults();

  // For the engine's own use.
  Scene& scene() const { return *scene_; }

 private:
  std::unique_ptr<Scene> scene_;
};

}  // namespace stillpeak::engine
