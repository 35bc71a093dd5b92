#pragma once

#include <optional>
#include <string>

#include "desktop/painter.hpp"
#include "desktop/system_platform.hpp"
#include "desktop/window_input.hpp"

struct SDL_Window;

namespace stillpeak::desktop {

// A resizable window that shows the canvas whole and centred, and the loop behind it.
class Window {
 public:
  // Throws std::runtime_error when the display refuses.
  Window(const std::string& title, SystemPlatform& platform, engine::Runtime& runtime, Font& font);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Takes a picture of the runtime's as the icon, if there is one at that path.
  void SetIcon(const std::string& picturePath);

  // One turn of the loop: does what is due, draws if something changed, and then sleeps until the next
  // input, timer or reply, but no longer than `longestSleep` seconds.
  void Step(double longestSleep = 3600);

  const Placement& CanvasPlacement() const { return placement_; }
  int FramesDrawn() const { return framesDrawn_; }

 private:
  void Handle(const SDL_Event& event);
  void FollowCanvasWidth();
  void FollowCaret();
  void Present();
  bool WantsFrame() const { return stale_ || runtime_.NeedsDraw(); }

  SystemPlatform& platform_;
  engine::Runtime& runtime_;
  Painter painter_;
  SDL_Window* window_ = nullptr;
  Placement placement_;
  float canvasWidth_;
  std::optional<engine::Rect> caret_;
  bool stale_ = true;  // all of the window must be shown again
  double nextFrameTime_ = 0;
  int framesDrawn_ = 0;
};

}  // namespace stillpeak::desktop
