/*
 * Assembles the game and closes it. When the settings name no server, the constructor first starts
 * the built-in one and continues with the settings that server hands to clients.
 */
#include "app/app.hpp"

#include "app/version.hpp"
#include "core/resource_folder.hpp"
#include "net/stored_login.hpp"
#include "server/built_in_server.hpp"
#include "shell/game_run.hpp"

namespace stillpeak {

App::App(engine::Platform& platform, Settings settings, const std::filesystem::path& serverFolder,
         server::Clock serverClock)
    : runtime_(platform, font_, ResourceFolder().string()) {
  if (settings.serverUrl.empty()) {
    server_ =
        std::make_unique<server::BuiltInServer>(serverFolder, std::move(settings), std::move(serverClock));
    // Without its account the device's save could not be played any more.
    if (const std::optional<PlayerData> account = StoredAccount(platform)) server_->EnsureAccount(*account);
    // The settings were moved into the server above, so they must be filled again before the run
    // takes them.
    settings = server_->ClientSettings();
  }
  run_ = std::make_unique<GameRun>(runtime_, platform, std::move(settings), Version());
}

// Defined here, where the types held by the unique_ptr members are complete.
App::~App() = default;

void App::Close() {
  run_.reset();
}

}  // namespace stillpeak
