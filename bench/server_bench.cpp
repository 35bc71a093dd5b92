// Offers stillpeak-server the traffic of 100,000 players online, on loopback, and prints what it held.
// Visits start on a fixed schedule whether or not the server keeps up, and a delay counts from the
// moment a request was due. Each visit opens a connection of its own, as a game does.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "core/blob.hpp"
#include "core/resource_folder.hpp"
#include "protocol/storage_accounts.hpp"
#include "server/raw_client.hpp"
#include "server/server_process.hpp"
#include "support/scratch_folder.hpp"

namespace stillpeak::server {
namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kAccounts = 3000;
constexpr int kSeconds = 15;
constexpr std::size_t kSaveBytes = 20'000;
constexpr int kClientThreads = 256;

// Visits a second. An upload is two requests: a login and an update.
constexpr int kTimeVisits = 1700;
constexpr int kNoticeVisits = 200;
constexpr int kUploadVisits = 1050;
constexpr int kOfferedRequests = kTimeVisits + kNoticeVisits + 2 * kUploadVisits;

constexpr double kGoalMilliseconds = 100;
constexpr int kGoalMegabytes = 500;

enum class Visit { Time, Notice, Upload };

struct Sample {
  double milliseconds = 0;
  bool served = false;
};

PlayerData Player(std::size_t number) {
  return {.account = fmt::format("player{}", number % kAccounts), .password = "123456", .areaId = 20001};
}

// SQLite skips the pages that an update leaves as they were, so no two saves may be alike.
PGSave RandomSave(std::size_t seed) {
  std::minstd_rand random(seed + 1);
  std::string blob(EncryptionCode::kBlobPrefix);
  while (blob.size() < kSaveBytes) blob += static_cast<char>('a' + random() % 26);
  return {.playerData1 = std::move(blob)};
}

// Calls work(0) to work(count - 1), in that order, from `threads` threads.
void InParallel(int threads, std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> pool;
  for (int i = 0; i < threads; ++i) {
    pool.emplace_back([&] {
      for (std::size_t index = next++; index < count; index = next++) work(index);
    });
  }
}

bool RegisterPlayers(std::uint16_t port) {
  std::atomic<int> registered = 0;
  InParallel(16, kAccounts, [&](std::size_t number) {
    PlayerData player = Player(number);
    player.playerData1 = RandomSave(number).playerData1;
    if (RawClient(port).Register(player).code == kCodeDone) ++registered;
  });
  return registered == kAccounts;
}

std::vector<Visit> Schedule() {
  std::vector<Visit> visits(kSeconds * kTimeVisits, Visit::Time);
  visits.insert(visits.end(), kSeconds * kNoticeVisits, Visit::Notice);
  visits.insert(visits.end(), kSeconds * kUploadVisits, Visit::Upload);
  std::ranges::shuffle(visits, std::minstd_rand());
  return visits;
}

// One sample for each request.
std::vector<Sample> Offer(std::uint16_t port) {
  const std::vector<Visit> visits = Schedule();
  const PlayerData notice = StorageAccount{Storage::Notice}.LoginRecord(LoadSettings());
  std::vector<Sample> samples(kSeconds * kOfferedRequests);
  std::atomic<std::size_t> taken = 0;
  const Steady::time_point start = Steady::now();
  InParallel(kClientThreads, visits.size(), [&](std::size_t index) {
    const PGSave save = visits[index] == Visit::Upload ? RandomSave(kAccounts + index) : PGSave();
    Steady::time_point due =
        start + std::chrono::nanoseconds(std::chrono::seconds(kSeconds)) * index / visits.size();
    const auto record = [&](bool served) {
      const Steady::time_point now = Steady::now();
      samples[taken++] = {Seconds(now - std::exchange(due, now)).count() * 1000, served};
    };
    std::this_thread::sleep_until(due);
    RawClient client(port);
    if (visits[index] == Visit::Time) return record(client.Time().code == kCodeOk);
    const PGData login = client.Login(visits[index] == Visit::Notice ? notice : Player(index));
    record(login.code == kCodeOk);
    if (visits[index] == Visit::Notice) return;
    record(client.Update(login.roleInfo.account, login.token, save).code == kCodeDone);
  });
  return samples;
}

int PeakMegabytes(pid_t pid) {
  std::ifstream status(fmt::format("/proc/{}/status", pid));
  std::string word;
  while (status >> word && word != "VmHWM:") {
  }
  int kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

int Run() {
  // Beside the build, since the system's temporary folder may be memory, where a sync costs nothing.
  const ScratchFolder folder(ResourceFolder().parent_path());
  ServerProcess server = ServerProcess::Serving(folder.Path() / "server.db");
  fmt::print("registering {} accounts, then {} s of traffic\n", kAccounts, kSeconds);
  std::fflush(stdout);
  if (!RegisterPlayers(server.Port())) {
    fmt::print(stderr, "a registration failed\n");
    return EXIT_FAILURE;
  }

  const Steady::time_point start = Steady::now();
  std::vector<Sample> samples = Offer(server.Port());
  const double elapsed = Seconds(Steady::now() - start).count();
  const auto served = std::ranges::count_if(samples, &Sample::served);
  std::ranges::sort(samples, {}, &Sample::milliseconds);

  fmt::print("served       {} of {} requests (goal: all)\n", served, samples.size());
  fmt::print("rate held    {:.0f} requests/s (offered: {})\n", served / elapsed, kOfferedRequests);
  fmt::print("median       {:.1f} ms\n", samples[samples.size() / 2].milliseconds);
  fmt::print("p99          {:.1f} ms (goal: under {})\n", samples[samples.size() * 99 / 100].milliseconds,
             kGoalMilliseconds);
  fmt::print("peak memory  {} MB (goal: under {})\n", PeakMegabytes(server.Pid()), kGoalMegabytes);
  return served == std::ssize(samples) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace stillpeak::server

int main() {
  return stillpeak::server::Run();
}
