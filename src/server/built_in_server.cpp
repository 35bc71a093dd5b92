/*
 * Starts the account server inside the game's process. The constructor's order matters: the folder
 * must exist and a damaged database be out of the way before the store opens, and the passwords
 * must be filled in before the server gets its copy of the settings.
 */
#include "server/built_in_server.hpp"

#include <fmt/core.h>

#include "protocol/account_rules.hpp"
#include "server/account_store.hpp"
#include "server/log.hpp"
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
      // A password that the caller set is used as given and not stored.
      if (password.empty()) {
        password = store.KeepGenerated(SettingKey(description.password), RandomText(kGeneratedLength));
      }
    }
  });
}

// SQLite drops the side files that it finds beside a new database, so they move too.
void MoveAsideIfDamaged(const std::filesystem::path& database, std::int64_t now) {
  if (!std::filesystem::exists(database) || !IsDamaged(database)) return;
  const std::string kept = fmt::format("{}.damaged-{}", database.string(), now);
  // The database itself, the empty ending, moves last: if an earlier rename throws, the next start
  // still finds it and tries again. With time 100, server.db-wal becomes
  // server.db.damaged-100-wal, the name SQLite expects beside server.db.damaged-100.
  for (const char* ending : {"-wal", "-shm", ""}) {
    const std::string file = database.string() + ending;
    if (std::filesystem::exists(file)) std::filesystem::rename(file, kept + ending);
  }
  Log("the database is damaged; it was moved to " + kept);
}

}  // namespace

BuiltInServer::BuiltInServer(const std::filesystem::path& dataFolder, Settings settings, Clock clock)
    : database_(dataFolder / kDatabaseName),
      clock_(std::move(clock)),
      settings_(std::move(settings)),
      admin_(database_) {
  std::filesystem::create_directories(dataFolder);
  MoveAsideIfDamaged(database_, clock_());
  // Open until the server is: closing the last connection would cost a checkpoint and its syncs.
  AccountStore store(database_, AccountStore::Open::OrCreate);
  FillStoragePasswords(store, settings_);
  server_ =
      std::make_unique<Server>(ServerOptions{.database = database_, .settings = settings_, .clock = clock_});
  // The address is known only once the server runs.
  settings_.serverUrl = server_->BaseUrl();
}

// Defined here because unique_ptr needs the complete Server type, which the header only declares.
BuiltInServer::~BuiltInServer() = default;

void BuiltInServer::EnsureAccount(const PlayerData& account) {
  const bool valid = !CredentialsFault(account.account, account.password) && IsPlayerArea(account.areaId);
  const AccountKey key{account.account, account.areaId};
  AccountStore store(database_, AccountStore::Open::Existing);
  // An existing account keeps its password, even if the given one differs. Invalid details are
  // passed over silently.
  if (!valid || store.FindPlayer(key)) return;
  store.AddPlayer({.key = key, .passwordHash = HashPassword(account.password), .registeredAt = clock_()});
}

}  // namespace stillpeak::server
