#include "app/app.hpp"

#include "app/version.hpp"
#include "core/resource_folder.hpp"
#include "server/built_in_server.hpp"
#include "shell/game_run.hpp"

namespace stillpeak {

App::App(engine::Platform& platform, Settings settings, const std::filesystem::path& serverFolder,
         server::Clock serverClock)
    : runtime_(platform, font_, ResourceFolder().string()) {
  if (settings.serverUrl.empty()) {
    server_ =
        std::make_unique<server::BuiltInServer>(serverFolder, std::move(settings), std::move(serverClock));
    settings = server_->ClientSettings();
  }
  run_ = std::make_unique<GameRun>(runtime_, platform, std::move(settings), Version());
}

App::~App() = default;

void App::Close() {
  run_.reset();
}

}  // namespace stillpeak
