#pragma once

#include <map>
#include <string>

#include "protocol/storage_accounts.hpp"
#include "server/account_store.hpp"

namespace stillpeak::server {

AccountKey KeyOf(const StorageAccount& account);

// The JSON that a storage account holds until its first write. Throws if its file is missing or malformed.
std::string FirstRecord(const StorageDescription& description);

// Storage accounts need no creating: one that was never written reads as its first record.
class StorageRecords {
 public:
  StorageRecords();

  PGSave Load(AccountStore& store, const StorageAccount& account) const;

 private:
  std::map<Storage, PGSave> firstRecords_;
};

}  // namespace stillpeak::server
