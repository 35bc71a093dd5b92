/*
 * Shows the runtime in an SDL window and feeds it the user's input. Step is one turn of the loop:
 * it delivers replies, updates the runtime, paints if a frame is due, then sleeps until an event
 * or the next deadline. Present also records where the canvas lies in the window, which Handle
 * needs for input and FollowCaret for the caret. While stale_ is set, the next Present copies the
 * whole frame instead of just the changed areas.
 */
#include "desktop/window.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

#include "desktop/surface.hpp"
#include "engine/pictures.hpp"

namespace stillpeak::desktop {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr float kShareOfScreenHeight = 0.9f;
constexpr int kLeastHeight = 400;
constexpr int kIconSide = 128;

// Rounding up lets the height decide the scale: for a canvas of 450 by 800 a height of 401 gives
// 225.6, so 226.
int WidthFor(int height, engine::Vec2 canvas) {
  return static_cast<int>(std::ceil(height * canvas.x / canvas.y));
}

int FirstHeight() {
  // These values serve when SDL does not fill in the bounds; 0.9 of 800 then makes the window 720
  // high.
  SDL_Rect screen{0, 0, 1280, 800};
  SDL_GetDisplayUsableBounds(0, &screen);
  return std::max(kLeastHeight, static_cast<int>(screen.h * kShareOfScreenHeight));
}

}  // namespace

Window::Window(const std::string& title, SystemPlatform& platform, engine::Runtime& runtime, Font& font)
    : platform_(platform), runtime_(runtime), painter_(runtime, font), canvasWidth_(runtime.CanvasSize().x) {
  const int height = FirstHeight();
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             WidthFor(height, runtime.CanvasSize()), height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(fmt::format("cannot open the window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window_, WidthFor(kLeastHeight, runtime.CanvasSize()), kLeastHeight);
  // SDL may begin with text input on, while FollowCaret switches it on only when a caret appears.
  SDL_StopTextInput();
  platform_.SetScreen([this, &font] {
    stale_ = true;  // the snapshot takes the runtime's pending frame
    return Snapshot(runtime_, font);
  });
}

Window::~Window() {
  // The callback holds `this`, so it has to go before the window does.
  platform_.SetScreen({});
  SDL_DestroyWindow(window_);
}

void Window::SetIcon(const std::string& picturePath) {
  const std::optional<std::string> svg = runtime_.pictures().Svg(picturePath);
  if (!svg) return;
  const Bitmap icon = RasteriseSvg(*svg, kIconSide, kIconSide, engine::PictureFit::Contain);
  // This format keeps the alpha channel, which the default one ignores. SDL makes its own copy, so
  // the bitmap may go afterwards.
  SDL_SetWindowIcon(window_, ViewAsSurface(icon, SDL_PIXELFORMAT_ARGB8888).get());
}

void Window::Step(double longestSleep) {
  platform_.DeliverReplies();
  runtime_.Update();
  if (platform_.IsQuitting()) return;
  FollowCanvasWidth();
  const bool inSight = !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED);
  if (inSight && WantsFrame() && platform_.RunTime() >= nextFrameTime_) Present();
  FollowCaret();

  const double now = platform_.RunTime();
  double wake = std::min(now + longestSleep, runtime_.NextWake().value_or(now + longestSleep));
  // A minimised window must not wait for a frame: it would never be painted, and a deadline
  // already past would keep the loop spinning.
  if (inSight && WantsFrame()) wake = std::min(wake, nextFrameTime_);
  // Rounded up, because 0.4 ms cut to 0 would spin until the deadline. One already past gives 0,
  // which just polls.
  const int milliseconds = static_cast<int>(std::ceil(std::max(0.0, wake - now) * 1000));
  SDL_Event event;
  // The first call may sleep; the others empty the queue without waiting, so input that has piled
  // up is handled before the next frame.
  for (int any = SDL_WaitEventTimeout(&event, milliseconds); any; any = SDL_PollEvent(&event)) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) platform_.Quit();
  if (event.type == SDL_WINDOWEVENT) {
    const int what = event.window.event;
    stale_ |= what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED;
  }
  if (const auto input = TranslateInput(event, placement_)) runtime_.Handle(*input);
  // SDL leaves this text for the receiver to free, which must wait until the input has been
  // translated.
  if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
}

void Window::FollowCanvasWidth() {
  const engine::Vec2 canvas = runtime_.CanvasSize();
  // Acting only on a change of the canvas leaves the user's own resizing alone.
  if (canvas.x == canvasWidth_) return;
  canvasWidth_ = canvas.x;
  stale_ = true;
  int height = 0;
  SDL_GetWindowSize(window_, nullptr, &height);
  SDL_SetWindowSize(window_, WidthFor(height, canvas), height);
}

// The input method is on only while an input has the focus, and opens its window at the caret.
void Window::FollowCaret() {
  const std::optional<engine::Rect> caret = runtime_.Caret();
  if (caret == caret_) return;
  // caret_ still holds the former caret here, so a caret that merely moves neither stops nor
  // restarts the input method.
  if (!caret) SDL_StopTextInput();
  if (!caret_) SDL_StartTextInput();
  caret_ = caret;
  if (!caret) return;
  const auto [origin, scale] = placement_;
  const SDL_Rect place{static_cast<int>(origin.x + caret->x * scale),
                       static_cast<int>(origin.y + caret->y * scale), 1, static_cast<int>(caret->h * scale)};
  SDL_SetTextInputRect(&place);
}

void Window::Present() {
  nextFrameTime_ = platform_.RunTime() + kFrameSeconds;
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) throw std::runtime_error(fmt::format("cannot draw into the window: {}", SDL_GetError()));
  const engine::Vec2 canvas = runtime_.CanvasSize();
  // The smaller ratio fits the whole canvas: 450 by 800 units on 1000 by 800 pixels get scale 1,
  // and a frame 450 wide starts at 275.
  const float scale = std::min(screen->w / canvas.x, screen->h / canvas.y);
  std::vector<PixelRect> changed = painter_.Paint(runtime_.Draw(), scale);
  ++framesDrawn_;

  const Bitmap& frame = painter_.Frame();
  const int left = (screen->w - frame.Width()) / 2;
  const int top = (screen->h - frame.Height()) / 2;
  // On a high-density screen the window's coordinates are coarser than its pixels.
  int windowWidth = 0;
  SDL_GetWindowSize(window_, &windowWidth, nullptr);
  const float perPixel = static_cast<float>(windowWidth) / screen->w;
  // A window 500 units wide on 1000 pixels gives perPixel 0.5, so a left edge at pixel 275 is kept
  // as 137.5, in the units that mouse events use.
  placement_ = {{left * perPixel, top * perPixel}, scale * perPixel};

  // The fill wipes out the old frame along with the bars around it, so the whole frame must be
  // copied again.
  if (stale_) {
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 5, 8, 12));
    changed = {frame.Area()};
  }
  const Surface source = ViewAsSurface(frame);
  std::vector<SDL_Rect> copied;
  for (const PixelRect& area : changed) {
    const SDL_Rect from{area.left, area.top, area.Width(), area.Height()};
    // The blit writes the clipped rectangle back through this reference, so the list ends up with
    // what was really copied.
    SDL_Rect& to = copied.emplace_back(SDL_Rect{left + area.left, top + area.top});
    SDL_BlitSurface(source.get(), &from, screen, &to);
  }
  // The bars have changed too, so the update covers the whole screen surface, and the flag is
  // cleared for the next frame.
  if (std::exchange(stale_, false)) copied = {{0, 0, screen->w, screen->h}};
  if (!copied.empty()) SDL_UpdateWindowSurfaceRects(window_, copied.data(), static_cast<int>(copied.size()));
}

}  // namespace stillpeak::desktop
