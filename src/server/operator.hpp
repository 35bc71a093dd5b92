#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "protocol/notice.hpp"
#include "protocol/storage_accounts.hpp"

namespace stillpeak::server {

// What the person who runs a server does to its database. Safe while the server runs, which sees each
// change at its next request. A failure throws std::runtime_error and changes nothing.
class Operator {
 public:
  explicit Operator(std::filesystem::path database);

  // The account's record as JSON text, unpacked.
  std::string ReadRecord(const StorageAccount& account) const;
  void ReplaceRecord(const StorageAccount& account, std::string_view json) const;

  LMNotice ReadNotice() const;
  void ReplaceNotice(const LMNotice& notice) const;

  // A refused player's logins get the empty reply, and their updates are turned down.
  void SetRefused(const std::string& account, int areaId, bool refused) const;

 private:
  std::filesystem::path database_;
};

}  // namespace stillpeak::server
