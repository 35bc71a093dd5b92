#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/json.hpp"
#include "net/requests.hpp"
#include "protocol/storage_accounts.hpp"

// The one way to read, change and write back a record that players share:
//
//   constexpr RequestStyle kRead{.number = 16, .missingRecordNumber = 9};
//   constexpr RequestStyle kWrite{.number = 15};
//
//   const StorageAccount account{Storage::Rank, area};
//   auto shared = co_await ReadShared<RankJson>(account, kRead);
//   if (!shared) co_return;
//   shared->record.list.push_back(entry);
//   if (co_await WriteShared(*shared, kWrite)) ...
//
// Failures have been reported by the time these return. There is no lock: the last upload wins.
namespace stillpeak {

template <class Record>
struct Shared {
  Record record;
  StorageAccount account;
  std::string token;
};

// Logs in, sets the game clock from the reply and gives the record's JSON text.
TaskOf<std::optional<Shared<std::string>>> ReadSharedText(StorageAccount account, RequestStyle style);
// True once the server has stored the text.
TaskOf<bool> WriteSharedText(StorageAccount account, std::string token, std::string json, RequestStyle style);

// A record that cannot be read gives nothing, without a message.
template <class Record>
TaskOf<std::optional<Shared<Record>>> ReadShared(StorageAccount account, RequestStyle style) {
  const std::optional<Shared<std::string>> text = co_await ReadSharedText(account, style);
  if (!text) co_return std::nullopt;
  Shared<Record> shared{.record = {}, .account = account, .token = text->token};
  if (!ReadJson(text->record, shared.record)) co_return std::nullopt;
  co_return shared;
}

template <class Record>
TaskOf<bool> WriteShared(const Shared<Record>& shared, RequestStyle style) {
  return WriteSharedText(shared.account, shared.token, ToJson(shared.record), style);
}

}  // namespace stillpeak
