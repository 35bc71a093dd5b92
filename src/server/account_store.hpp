#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "protocol/wire.hpp"
#include "server/sqlite.hpp"

namespace stillpeak::server {

// An account is a name within an area.
struct AccountKey {
  std::string name;
  int areaId = 0;
};

struct PlayerAccount {
  AccountKey key;
  int roleId = 0;
  std::string passwordHash;
  std::int64_t registeredAt = 0;  // Unix seconds
  std::string message;            // as sent at registration
  std::string lastAddress;
  bool refused = false;
};

// The server's tables behind one connection, for one thread at a time. A write has reached the disk
// when its call, or the transaction around it, returns. Every failure throws DatabaseError.
class AccountStore {
 public:
  enum class Open { Existing, OrCreate };

  AccountStore(const std::filesystem::path& file, Open mode);

  // Keeps all that `changes` writes, or nothing if it throws.
  void Transaction(const std::function<void()>& changes);

  std::optional<PlayerAccount> FindPlayer(const AccountKey& key);
  std::optional<PlayerAccount> FindRole(int roleId);
  // Gives the account the next role id; false if its name is taken in its area.
  bool AddPlayer(const PlayerAccount& player);
  void SetLastAddress(const AccountKey& key, const std::string& address);
  // False if there is no such player.
  bool SetRefused(const AccountKey& key, bool refused);

  // The stored fields of a player's or a storage account; nothing before its first write.
  std::optional<PGSave> LoadSave(const AccountKey& key);
  void StoreSave(const AccountKey& key, const PGSave& save);

  // The value kept under `name`; `fresh` becomes it if there is none yet.
  std::string KeepGenerated(const std::string& name, const std::string& fresh);

 private:
  std::int64_t SchemaVersion();
  void CreateTables();

  Connection connection_;
};

}  // namespace stillpeak::server
