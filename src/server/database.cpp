/*
 * Gathers writes on a single thread, so that up to 512 share one commit and its sync, and keeps
 * idle reader connections for reuse.
 */
#include "server/database.hpp"

#include "server/log.hpp"

namespace stillpeak::server {

Database::Database(std::filesystem::path file)
    : file_(std::move(file)),
      writer_(file_, AccountStore::Open::OrCreate),
      writes_({.threads = 1, .waiting = 8192, .batch = 512},
              [this](std::vector<PendingWrite>& writes) { Commit(writes); }) {}

void Database::Write(Change change, Done done) {
  // `done` is copied, not moved, because a refused push still has to call it.
  if (!writes_.Push({std::move(change), done})) done(false);
}

std::unique_ptr<AccountStore> Database::TakeReader() {
  std::unique_lock lock(readersMutex_);
  if (idleReaders_.empty()) {
    // Opening a connection is slow, so other readers are not kept waiting for it.
    lock.unlock();
    return std::make_unique<AccountStore>(file_, AccountStore::Open::Existing);
  }
  std::unique_ptr<AccountStore> reader = std::move(idleReaders_.back());
  idleReaders_.pop_back();
  return reader;
}

void Database::PutBack(std::unique_ptr<AccountStore> reader) {
  const std::scoped_lock lock(readersMutex_);
  idleReaders_.push_back(std::move(reader));
}

void Database::Commit(std::vector<PendingWrite>& writes) {
  bool durable = true;
  try {
    writer_.Transaction([&] {
      // One failing change undoes the whole batch, and each writer in it is told false.
      for (PendingWrite& write : writes) write.change(writer_);
    });
  } catch (const std::exception& error) {
    Log(std::string("cannot write: ") + error.what());
    durable = false;
  }
  for (PendingWrite& write : writes) write.done(durable);
}

}  // namespace stillpeak::server
