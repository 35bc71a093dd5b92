#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/account_store.hpp"
#include "server/work_queue.hpp"

namespace stillpeak::server {

// The account store for many threads. Readers never wait for the writer, and the writes that gather
// during one commit share the next one, so a single disk sync makes all of them durable.
class Database {
 public:
  using Change = std::function<void(AccountStore&)>;
  using Done = std::function<void(bool durable)>;

  explicit Database(std::filesystem::path file);

  // Runs `query` at once, on the calling thread.
  template <class Query>
  auto Read(const Query& query) {
    std::unique_ptr<AccountStore> reader = TakeReader();
    auto result = query(*reader);
    PutBack(std::move(reader));
    return result;
  }

  // Runs `change` on the writer's thread, and then `done` once it is on the disk or has failed.
  void Write(Change change, Done done);

 private:
  struct PendingWrite {
    Change change;
    Done done;
  };

  std::unique_ptr<AccountStore> TakeReader();
  void PutBack(std::unique_ptr<AccountStore> reader);
  void Commit(std::vector<PendingWrite>& writes);

  std::filesystem::path file_;
  AccountStore writer_;
  std::mutex readersMutex_;
  std::vector<std::unique_ptr<AccountStore>> idleReaders_;
  WorkQueue<PendingWrite> writes_;
};

}  // namespace stillpeak::server
