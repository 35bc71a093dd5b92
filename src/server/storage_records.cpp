/*
 * Supplies the saves of storage accounts, with a starting record for those never written. The
 * constructor reads, checks and packs the record of each description once, so a bad file stops
 * construction and Load reads no record file.
 */
#include "server/storage_records.hpp"

#include <fstream>
#include <sstream>

#include "core/resource_folder.hpp"
#include "server/strict_json.hpp"

namespace stillpeak::server {

AccountKey KeyOf(const StorageAccount& account) {
  return {account.Key(), account.Description().areaId};
}

std::string FirstRecord(const StorageDescription& description) {
  const std::filesystem::path file = ResourceFolder() / "server" / description.firstRecord;
  std::ostringstream text;
  // Inserting a buffer that yields no characters sets the fail bit, so an empty file throws here
  // just as an unopened one does.
  if (!(text << std::ifstream(file).rdbuf())) throw std::runtime_error(file.string() + ": cannot be read");
  if (const auto fault = ShapeFault(text.view(), "{}"))
    throw std::runtime_error(file.string() + ": " + *fault);
  return text.str();
}

StorageRecords::StorageRecords() {
  for (const StorageDescription& description : StorageDescriptions()) {
    firstRecords_[description.kind] = PackRecord(description.packing, FirstRecord(description));
  }
}

PGSave StorageRecords::Load(AccountStore& store, const StorageAccount& account) const {
  // The argument of value_or is evaluated even when a save exists, so a kind without a description
  // throws either way.
  return store.LoadSave(KeyOf(account)).value_or(firstRecords_.at(account.kind));
}

}  // namespace stillpeak::server
