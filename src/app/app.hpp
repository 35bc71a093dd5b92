#pragma once

#include <filesystem>
#include <memory>

#include "desktop/font.hpp"
#include "engine/platform.hpp"
#include "engine/runtime.hpp"
#include "protocol/settings.hpp"
#include "server/clock.hpp"

namespace stillpeak {

namespace server {
class BuiltInServer;
}

class GameRun;

// The whole game on a platform, ready for a host to run. Its end closes the game, which saves.
class App {
 public:
  // When the settings name no server, starts the built-in one on `serverClock` with its database in
  // `serverFolder`. Throws std::runtime_error saying what stopped the start.
  App(engine::Platform& platform, Settings settings, const std::filesystem::path& serverFolder,
      server::Clock serverClock = server::SystemClock);
  ~App();

  // Closes the game ahead of the end, so that the faults of its last moments can still be taken.
  void Close();

  desktop::Font& Font() { return font_; }
  engine::Runtime& Runtime() { return runtime_; }
  // Null when the game plays on another server.
  server::BuiltInServer* Server() { return server_.get(); }

 private:
  desktop::Font font_;
  engine::Runtime runtime_;
  std::unique_ptr<server::BuiltInServer> server_;
  std::unique_ptr<GameRun> run_;
};

}  // namespace stillpeak
