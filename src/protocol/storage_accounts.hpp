#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "protocol/packing.hpp"
#include "protocol/settings.hpp"
#include "protocol/wire.hpp"

namespace stillpeak {

// The shared records. Each lives in a storage account: a fixed name whose password every client knows.
enum class Storage { Notice, BrokenSaveBox, TestFile, NiHong, FengYun, Rank, PoMie, WorldBoss };

// What follows a storage account's key and password, in decimal.
enum class StorageIndex { None, AreaNumber, LevelBracket };

inline constexpr int kOwnAccountUpload = 0;  // the upload kind of the player's cloud save
inline constexpr int kNoUpload = -1;

struct StorageDescription {
  Storage kind;
  std::string_view key;
  StorageIndex index;
  int areaId;
  std::string Settings::*password;
  int uploadKind;
  bool clientsMayWrite;
  Packing packing;
  std::string_view firstRecord;  // the file in content/server that the record starts from
};

std::span<const StorageDescription> StorageDescriptions();

// One storage account, such as {Storage::Notice} or {Storage::Rank, 3}.
struct StorageAccount {
  Storage kind;
  int index = 0;  // the area number or level bracket, for the kinds that have one

  const StorageDescription& Description() const;
  std::string Key() const;
  // Empty while its setting is not set.
  std::string Password(const Settings& settings) const;
  // The body of a "login" to this account.
  PlayerData LoginRecord(const Settings& settings) const;

  bool operator==(const StorageAccount&) const = default;
};

// The storage account named `key`, if there is one.
std::optional<StorageAccount> FindStorageAccount(std::string_view key);

// The account that an update of the given upload kind and index names; "1" for an unknown kind.
std::string UploadAccount(int uploadKind, int index, std::string_view ownAccount);

}  // namespace stillpeak
