/*
 * Maps each shared record to its storage account and back. One table gives each kind its fixed
 * key, area, password setting, upload kind and packing; kinds that come in several copies add a
 * number to key and password. Building a key, recognising one and routing an upload all read that
 * table, so a new kind needs a row there and, if it is numbered in a new way, a range in
 * IsValidIndex.
 */
#include "protocol/storage_accounts.hpp"

#include <algorithm>
#include <charconv>

#include "protocol/account_rules.hpp"

namespace stillpeak {
namespace {

// This lies far below kAreaIdBase, so IsPlayerArea is false for it and it cannot clash with a
// player's area.
constexpr int kSharedArea = 222;
constexpr int kSecondOwnAccountUpload = 2;
constexpr int kBracketWidth = 100;
constexpr int kLastBracket = 99'900;

// clang-format off
constexpr StorageDescription kDescriptions[] = {
    {Storage::Notice,        "NoticeGUard",    StorageIndex::None,         14,          &Settings::noticePassword,          kNoUpload, false, Packing::Twice,  "notice.json"},
    {Storage::TestFile,      "TestFile",       StorageIndex::None,         8,           &Settings::testFilePassword,        10,        false, Packing::Once,   "test_file.json"},
    {Storage::NiHong,        "PoMieACC1000",   StorageIndex::None,         kSharedArea, &Settings::nihongPassword,          11,        true,  Packing::Once,   "nihong.json"},
    {Storage::FengYun,       "FYZB0001",       StorageIndex::None,         kSharedArea, &Settings::fengyunPassword,         12,        true,  Packing::Once,   "fengyun.json"},
    {Storage::BrokenSaveBox, "LMVNShangChuan", StorageIndex::None,         kSharedArea, &Settings::brokenSavePassword,      13,        true,  Packing::AsSave, "broken_save_box.json"},
    {Storage::Rank,          "LMRANK",         StorageIndex::AreaNumber,   kSharedArea, &Settings::rankPasswordPrefix,      200,       true,  Packing::Once,   "rank_list.json"},
    {Storage::PoMie,         "PoMieACC",       StorageIndex::AreaNumber,   kSharedArea, &Settings::pomiePasswordPrefix,     201,       true,  Packing::Once,   "pomie.json"},
    {Storage::WorldBoss,     "WorldBOSS",      StorageIndex::LevelBracket, kSharedArea, &Settings::worldBossPasswordPrefix, 202,       true,  Packing::Once,   "world_boss.json"},
};
// clang-format on

std::string Suffix(const StorageAccount& account) {
  // {Storage::Rank, 3} gives "3" and so the key LMRANK3; a kind without an index ignores the
  // number.
  return account.Description().index == StorageIndex::None ? "" : std::to_string(account.index);
}

bool IsValidIndex(StorageIndex kind, int index) {
  switch (kind) {
    case StorageIndex::None: return true;
    case StorageIndex::AreaNumber: return index >= 1 && index <= kLastArea;
    // Brackets are named by their lowest level, so 200 is valid and 250 is not.
    case StorageIndex::LevelBracket: return index >= 0 && index <= kLastBracket && index % kBracketWidth == 0;
  }
  return false;
}

}  // namespace

std::span<const StorageDescription> StorageDescriptions() {
  return kDescriptions;
}

const StorageDescription& StorageAccount::Description() const {
  // The search result is used unchecked, which holds as long as every Storage value has a row.
  return *std::ranges::find(kDescriptions, kind, &StorageDescription::kind);
}

std::string StorageAccount::Key() const {
  return std::string(Description().key) + Suffix(*this);
}

std::string StorageAccount::Password(const Settings& settings) const {
  const std::string& configured = settings.*Description().password;
  // An unset password stays empty instead of turning into the bare index.
  return configured.empty() ? "" : configured + Suffix(*this);
}

PlayerData StorageAccount::LoginRecord(const Settings& settings) const {
  PlayerData record;
  record.account = Key();
  record.password = Password(settings);
  record.areaId = Description().areaId;
  return record;
}

std::optional<StorageAccount> FindStorageAccount(std::string_view key) {
  for (const StorageDescription& description : kDescriptions) {
    // One key can be the start of another: PoMieACC1000 also begins with PoMieACC. A row that
    // matches only in part must therefore not end the search.
    if (!key.starts_with(description.key)) continue;
    StorageAccount account{description.kind};
    // Without digits the index stays 0. LMRANK then fails the range check, since areas start at 1,
    // and WorldBOSS fails the comparison with WorldBOSS0.
    std::from_chars(key.data() + description.key.size(), key.data() + key.size(), account.index);
    // Writing the key again rules out leading zeros and trailing text.
    if (IsValidIndex(description.index, account.index) && account.Key() == key) return account;
  }
  return std::nullopt;
}

std::string UploadAccount(int uploadKind, int index, std::string_view ownAccount) {
  if (uploadKind == kOwnAccountUpload || uploadKind == kSecondOwnAccountUpload)
    return std::string(ownAccount);
  const auto* found = std::ranges::find(kDescriptions, uploadKind, &StorageDescription::uploadKind);
  // The notice's row holds kNoUpload itself, so a search for that value would find the notice; the
  // explicit test keeps it from being named as an upload target.
  if (uploadKind == kNoUpload || found == std::end(kDescriptions)) return UpRole().account;
  // Upload kind 200 with index 3 gives LMRANK3.
  return StorageAccount{found->kind, index}.Key();
}

}  // namespace stillpeak
