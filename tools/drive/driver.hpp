#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform.hpp"

namespace stillpeak {

namespace desktop {
class FileCalls;
}
namespace server {
class BuiltInServer;
}

struct Settings;

// Gives the reply that stands in for the network's, or nothing to let the request go out.
using HttpInterceptor = std::function<std::optional<engine::HttpReply>(const engine::HttpRequest&)>;

// May change a reply on its way to the game, and gives the seconds by which it arrives late.
using HttpMeddler = std::function<double(const engine::HttpRequest&, engine::HttpReply&)>;

struct DriverOptions {
  std::filesystem::path dataFolder;
  std::int64_t time = 1'741'572'000;  // Unix time at the start: Monday 2025-03-10, 10:00 in China
  std::uint64_t seed = 1;
  engine::PlatformKind platform = engine::PlatformKind::Linux;
  std::string serverUrl;               // empty for the built-in server, whose clock is the driver's
  std::filesystem::path serverFolder;  // the built-in server's, if not dataFolder; lets devices share it
  std::function<void(Settings&)> configure;  // changes the settings once they are loaded
  std::map<std::string, std::string> systemProperties;
  HttpInterceptor intercept;
  HttpMeddler meddle;
  desktop::FileCalls* fileCalls = nullptr;  // stands in for the system's, to make one fail
};

struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Plays the real game without a window, in virtual time. Drivers may follow one another, but only one
// can be open at a time. Paths start below the root.
//
// A command returns once all that it set off has run and every web reply is in. It throws DriverError
// when it cannot be done, or when the game reported a fault since the command before.
class Driver {
 public:
  explicit Driver(const DriverOptions& options);
  ~Driver();

  // Scrolls the control into view and presses it. Fails if it is hidden, disabled, off the canvas or covered.
  void Click(const std::string& path);
  // Presses the input, deletes its text and types the new one.
  void Type(const std::string& path, const std::string& text);
  // Sets a slider that a press can reach.
  void Slide(const std::string& path, float value);
  void Key(char letter);
  void Wait(double seconds);
  // Presses the top dialog's confirm button.
  void Sure();
  // Closes every dialog: by its backdrop, or by its confirm button where the backdrop is inactive.
  void Dismiss();
  // Runs code inside the game as a handler would, to arrange a state that presses take too long to reach.
  void Run(const std::function<void()>& action);
  // Closes the game as closing its window would. The destructor does so too, but cannot fail.
  void Close();

  // The node's text or the first below it, tags included.
  std::string Text(const std::string& path);
  bool Shown(const std::string& path);
  // The texts of the open dialogs, and the rows of the main log; oldest first.
  std::vector<std::string> Tips();
  std::vector<std::string> Log();
  // The paths of the controls that a press can reach.
  std::vector<std::string> Controls();
  // Text that spills or lacks a glyph, and children that overflow, on the screen as it is.
  std::vector<std::string> Blemishes();
  std::string PlayerJson();
  std::string BagJson();
  // Writes a PNG of the canvas.
  void Shot(const std::filesystem::path& file);

  // The device and the server.
  std::int64_t UnixTime() const;
  bool HasQuit() const;
  std::string Clipboard() const;
  void SetClipboard(const std::string& text);
  std::vector<std::string> OpenedUrls() const;
  void Intercept(HttpInterceptor intercept);
  server::BuiltInServer& Server();

 private:
  class Session;

  Session& Open() const;

  std::unique_ptr<Session> session_;
  std::int64_t closingTime_ = 0;
};

}  // namespace stillpeak
