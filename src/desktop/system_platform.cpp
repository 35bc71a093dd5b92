#include "desktop/system_platform.hpp"

#include <csignal>
#include <ctime>
#include <random>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#ifdef __SANITIZE_ADDRESS__
// The message bus's library, which SDL loads, never frees one buffer of its own.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
#endif

namespace stillpeak::desktop {
namespace {

void WakeLoop() {
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  SDL_PushEvent(&event);
}

}  // namespace

Display::Display() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Stillpeak");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  const std::string_view driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
  // With no display SDL settles for a driver that shows nothing.
  const bool blind = (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
  if (driver.empty() || blind) {
    SDL_Quit();
    throw std::runtime_error(
        "there is no display to open the window on (see DISPLAY and WAYLAND_DISPLAY); "
        "stillpeak-drive runs the game without one");
  }
  // SDL turns SIGTERM into a closed window. The closing of the game's terminal is to end it as gently.
  if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
  // X takes changed areas straight from memory, which spares loading a graphics driver.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Display::~Display() {
  SDL_Quit();
}

SystemPlatform::SystemPlatform(const PlatformOptions& options) : DesktopPlatform(options), http_(WakeLoop) {}

double SystemPlatform::RunTime() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::int64_t SystemPlatform::LocalTime() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return now + local.tm_gmtoff;
}

std::uint64_t SystemPlatform::RandomSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

void SystemPlatform::Send(engine::HttpRequest request, HttpClient::Done done) {
  http_.Send(std::move(request), std::move(done));
}

std::string SystemPlatform::Clipboard() const {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SystemPlatform::SetClipboard(const std::string& text) {
  SDL_SetClipboardText(text.c_str());
}

void SystemPlatform::OpenUrl(const std::string& url) {
  // Some links come from the server, and the desktop's opener would start files and programs too.
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    fmt::print(stderr, "stillpeak: only web links are opened\n");
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    fmt::print(stderr, "stillpeak: cannot open a browser: {}\n", SDL_GetError());
  }
}

void SystemPlatform::KeepAwake() {
  SDL_DisableScreenSaver();
}

}  // namespace stillpeak::desktop
