#pragma once

#include <filesystem>
#include <functional>

#include "protocol/settings.hpp"
#include "server/clock.hpp"
#include "server/database.hpp"
#include "server/http_server.hpp"
#include "server/secrets.hpp"
#include "server/storage_records.hpp"
#include "server/work_queue.hpp"

namespace stillpeak::server {

// How a request ended, for the game to show.
struct Outcome {
  int code;
  std::string_view message;
};

// The five endpoints. Any number of threads may call Handle; it waits neither for a password hash nor
// for a disk sync, but answers from the thread that finishes them.
class AccountService {
 public:
  AccountService(const std::filesystem::path& database, Settings settings, Clock clock, unsigned hashThreads);

  void Handle(const Request& request, const Respond& respond);

 private:
  using Job = std::function<void()>;
  // Words an outcome as the record that an endpoint answers with.
  using ReplyForm = Reply (AccountService::*)(const Outcome&) const;

  void Time(const Request& request, const Respond& respond);
  void Login(const Request& request, const Respond& respond);
  void Register(const Request& request, const Respond& respond);
  void Update(const Request& request, const Respond& respond);
  void AdminLogin(const Request& request, const Respond& respond);

  Reply LoginToStorage(const StorageAccount& account, const PlayerData& login);
  void LoginPlayer(const PlayerData& login, const std::string& address, const Respond& respond);
  Reply Admit(const PlayerAccount& player, const std::string& address);
  void AddPlayer(PlayerAccount player, PGSave save, const Respond& respond);
  std::optional<PlayerAccount> FindPlayer(const AccountKey& key);
  bool MayUpdate(const AccountKey& key);

  // Runs `step` and answers for it if it throws.
  void Guarded(ReplyForm form, const Respond& respond, const Job& step);
  void OnHashThread(ReplyForm form, const Respond& respond, Job step);

  Reply LoginReply(PlayerData stored, PGSave save) const;
  Reply LoginRefusal(const Outcome& outcome) const;
  Reply CodeReply(const Outcome& outcome) const;

  const Settings settings_;
  const Clock clock_;
  const StorageRecords storage_;
  const TicketOffice tokens_;
  const TicketOffice supportPasses_;
  VerifiedPasswords verified_;
  // Last, and in this order: their threads use the members above, and the hashers use the database.
  Database database_;
  WorkQueue<Job> hashers_;
};

}  // namespace stillpeak::server
