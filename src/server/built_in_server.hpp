#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "protocol/settings.hpp"
#include "server/clock.hpp"
#include "server/operator.hpp"

namespace stillpeak::server {

class Server;

// The real account server inside the game's own process: on a free loopback port and on threads of its
// own, from construction to destruction.
class BuiltInServer {
 public:
  // Keeps its database in `dataFolder`, which it creates if need be. The storage passwords that
  // `settings` leaves unset are generated on the first start and kept. A damaged database is moved to
  // server.db.damaged-<time> and begun anew. Throws std::runtime_error when it cannot start.
  BuiltInServer(const std::filesystem::path& dataFolder, Settings settings, Clock clock = SystemClock);
  ~BuiltInServer();

  // "http://127.0.0.1:PORT/"
  const std::string& BaseUrl() const { return settings_.serverUrl; }
  // What a game needs to play here: the given settings with serverUrl and every storage password filled in.
  const Settings& ClientSettings() const { return settings_; }
  const Operator& Admin() const { return admin_; }

  // Registers the account if the database lacks it, as it does after being lost.
  void EnsureAccount(const PlayerData& account);

 private:
  const std::filesystem::path database_;
  const Clock clock_;
  Settings settings_;
  Operator admin_;
  std::unique_ptr<Server> server_;
};

}  // namespace stillpeak::server
