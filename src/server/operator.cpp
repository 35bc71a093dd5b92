/*
 * Carries out single reads and changes on the database file, opening a store of its own for each
 * call and keeping none between calls. Records are unpacked on the way out and packed on the way
 * in, as the account's description says. The notice methods are typed wrappers over the record
 * methods, so they go through the same checks.
 */
#include "server/operator.hpp"

#include <fmt/core.h>

#include "protocol/account_rules.hpp"
#include "server/storage_records.hpp"
#include "server/strict_json.hpp"

namespace stillpeak::server {
namespace {

// A record whose values have the types that the game expects of this account's.
std::string ModelOf(const StorageDescription& description) {
  // The notice is tested first, so its own model is used whatever its packing.
  if (description.kind == Storage::Notice) return ToJson(LMNotice());
  if (description.packing == Packing::AsSave) return ToJson(PGSave());
  return FirstRecord(description);
}

}  // namespace

Operator::Operator(std::filesystem::path database) : database_(std::move(database)) {}

std::string Operator::ReadRecord(const StorageAccount& account) const {
  AccountStore store(database_, AccountStore::Open::Existing);
  auto json = UnpackRecord(account.Description().packing, StorageRecords().Load(store, account));
  if (!json) throw std::runtime_error(account.Key() + ": the stored record is damaged; replace it");
  return std::move(*json);
}

void Operator::ReplaceRecord(const StorageAccount& account, std::string_view json) const {
  // Checked before the database is opened, so a record of the wrong shape leaves it untouched.
  if (const auto fault = ShapeFault(json, ModelOf(account.Description()))) {
    throw std::runtime_error(fmt::format("{}: not replaced: {}", account.Key(), *fault));
  }
  AccountStore store(database_, AccountStore::Open::Existing);
  store.StoreSave(KeyOf(account), PackRecord(account.Description().packing, json));
}

LMNotice Operator::ReadNotice() const {
  return FromJson<LMNotice>(ReadRecord({Storage::Notice})).value();
}

void Operator::ReplaceNotice(const LMNotice& notice) const {
  ReplaceRecord({Storage::Notice}, ToJson(notice));
}

void Operator::SetRefused(const std::string& account, int areaId, bool refused) const {
  AccountStore store(database_, AccountStore::Open::Existing);
  // False means that no such account was found. The message subtracts the base again to show the
  // area's number.
  if (!store.SetRefused({account, areaId}, refused)) {
    throw std::runtime_error(fmt::format("area {} has no account {}", areaId - kAreaIdBase, account));
  }
}

}  // namespace stillpeak::server
