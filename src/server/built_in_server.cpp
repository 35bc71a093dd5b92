#include "server/built_in_server.hpp"

#include "server/account_store.hpp"
#include "server/secrets.hpp"
#include "server/server.hpp"

namespace stillpeak::server {
namespace {

constexpr std::string_view kDatabaseName = "server.db";
constexpr std::size_t kGeneratedLength = 16;

void FillStoragePasswords(AccountStore& store, Settings& settings) {
  store.Transaction([&] {
    for (const StorageDescription& description : StorageDescriptions()) {
      std::string& password = settings.*description.password;
      if (password.empty()) {
        password = store.KeepGenerated(SettingKey(description.password), RandomText(kGeneratedLength));
      }
    }
  });
}

}  // namespace

BuiltInServer::BuiltInServer(const std::filesystem::path& dataFolder, Settings settings, Clock clock)
    : settings_(std::move(settings)), admin_(dataFolder / kDatabaseName) {
  std::filesystem::create_directories(dataFolder);
  const std::filesystem::path database = dataFolder / kDatabaseName;
  // Open until the server is: closing the last connection would cost a checkpoint and its syncs.
  AccountStore store(database, AccountStore::Open::OrCreate);
  FillStoragePasswords(store, settings_);
  server_ = std::make_unique<Server>(
      ServerOptions{.database = database, .settings = settings_, .clock = std::move(clock)});
  settings_.serverUrl = server_->BaseUrl();
}

BuiltInServer::~BuiltInServer() = default;

}  // namespace stillpeak::server
