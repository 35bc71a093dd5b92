/*
 * Gives each test a database in a scratch folder, a server on it and a connected client. The
 * server asks the test's atomic now for the time, while the operator works on the same database
 * file beside it. A test that changes settings or http calls Restart, which hands them to a new
 * server on the old database and connects a new client.
 */
#pragma once

#include <atomic>
#include <optional>

#include <gmock/gmock.h>

#include "protocol/storage_accounts.hpp"
#include "server/operator.hpp"
#include "server/raw_client.hpp"
#include "server/server.hpp"
#include "support/scratch_folder.hpp"

namespace stillpeak::server {

inline const PlayerData kAlice{.account = "alice1", .password = "wonder^land", .areaId = 20001};
inline const PlayerData kBob{.account = "bobby2", .password = "builder[2]", .areaId = 20001};

// A running server with every password set, a clock that the test moves, and a client connected to it.
class ServerFixture : public testing::Test {
 protected:
  static constexpr std::int64_t kStart = 1'700'000'000;
  static constexpr std::int64_t kHour = 3600;

  ServerFixture() {
    for (const StorageDescription& storage : StorageDescriptions()) {
      // password points to a member of Settings. Building each value from its own key makes a
      // mix-up of two settings show.
      settings.*storage.password = SettingKey(storage.password) + "!";
    }
    settings.supportSecret = "OnlyForStaff";
    Restart();
  }

  void Restart() {
    server.reset();
    server.emplace(ServerOptions{database, settings, [this] { return now.load(); }, http});
    client.emplace(server->Port());
  }

  void Register(const PlayerData& account) { ASSERT_EQ(client->Register(account).code, "200"); }
  std::string Stored(const PlayerData& account) { return client->Login(account).roleInfo.playerData1; }

  // The order matters: database needs folder, admin needs database, and the client and server,
  // declared last, are destroyed before the things they use.
  ScratchFolder folder;
  std::filesystem::path database = folder.Path() / "server.db";
  Operator admin{database};
  std::atomic<std::int64_t> now = kStart;
  Settings settings;
  HttpOptions http;
  std::optional<Server> server;
  std::optional<RawClient> client;
};

}  // namespace stillpeak::server
