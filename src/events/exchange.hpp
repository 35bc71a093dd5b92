#pragma once

#include <functional>

#include "events/rules/entries.hpp"
#include "net/shared_record.hpp"

// How the events reach their records. Every display and every upload starts with a fresh download.
namespace stillpeak {

// What an event tells the exchange about itself.
struct EventLink {
  StorageAccount account;
  RequestStyle display;
  RequestStyle read = {.tipTransportError = true, .missingRecordNumber = 9};  // before an upload
  RequestStyle write = {.tipTransportError = true};
};

EventLink NiHongLink();
EventLink WorldBossLink(int bracket);
EventLink FengYunLink();
EventLink PoMieLink();

inline constexpr char kUnderMaintenance[] = "正在维护中。。。";

// The player, as the entries name them now.
Participant Myself();

template <class Record>
TaskOf<std::optional<Shared<Record>>> Download(const EventLink& link) {
  return ReadShared<Record>(link.account, link.display);
}

// Edits a downloaded record; false calls the upload off.
template <class Record>
using Change = std::function<bool(Record&)>;

// Downloads the record, changes it and uploads it. True once the server has stored it.
template <class Record>
TaskOf<bool> Upload(EventLink link, Change<Record> change) {
  std::optional<Shared<Record>> shared = co_await ReadShared<Record>(link.account, link.read);
  if (!shared || !change(shared->record)) co_return false;
  co_return co_await WriteShared(*shared, link.write);
}

}  // namespace stillpeak
