#include <atomic>
#include <csignal>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/item_ids.hpp"
#include "core/text.hpp"
#include "net/player_info.hpp"
#include "soak/soak.hpp"
#include "support/files.hpp"

namespace stillpeak {
namespace {

constexpr int kLongestRunMicroseconds = 60'000;
constexpr int kSavesPerUpload = 4;
constexpr int kNothing = -1;

// What a game process tells the test, through memory that the two share. Saves are numbered.
struct Report {
  std::atomic<bool> started;
  std::atomic<int> loaded;  // kNothing when the start found anything but one whole save
  std::atomic<int> saved;   // the last save that is known to be complete
};

class Kills : public Soak {
 protected:
  ~Kills() override { munmap(report_, sizeof(Report)); }

  // Writes the number into each of the three blobs.
  static void Number(PlayerCopy& player, Bag& bag, int number) {
    player.loger.alltime = number;
    Stock(bag, item_id::kRenameCard, number - static_cast<int>(bag.CountOf(item_id::kRenameCard)));
    bag.equipmentlist.resize(1);
    bag.equipmentlist.front().nick = std::to_string(number);
  }

  // Runs the game in a process of its own and kills it that long after its first save began.
  const Report& PlayUntilKilled(int microseconds) {
    report_->started = false;
    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("cannot start a process");
    if (process == 0) SaveForEver();

    int status = 0;
    while (!report_->started) {
      if (waitpid(process, &status, WNOHANG) != 0) throw std::runtime_error("the game did not start");
      usleep(500);
    }
    usleep(microseconds);
    kill(process, SIGKILL);
    waitpid(process, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
    return *report_;
  }

 private:
  static int LoadedNumber() {
    const int number = Player().loger.alltime;
    const Bag& bag = LiveBag();
    const bool whole = PlayerInfo::SavingAllowed() && !PlayerInfo::MetDamage() &&
                       bag.CountOf(item_id::kRenameCard) == number && bag.equipmentlist.size() == 1 &&
                       ParseInt(bag.equipmentlist.front().nick) == number;
    return whole ? number : kNothing;
  }

  // The uploads put the built-in server's writes in the line of fire too.
  [[noreturn]] void SaveForEver() noexcept {
    FeedWatchdog();
    Start();
    report_->saved = report_->loaded = LoadedNumber();
    report_->started = true;
    for (int number = std::max(1, report_->loaded + 1);; ++number) {
      Run([&] {
        Number(Player(), LiveBag(), number);
        number % kSavesPerUpload == 0 ? SaveAndUpload() : SaveLocally();
        report_->saved = number;
      });
    }
  }

  Report* const report_ =
      new (mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Report();
};

TEST_F(Kills, TheNextStartHasTheOldOrTheNewSaveWhole) {
  options.fileCalls = nullptr;
  Play(40, [](PlayerCopy& player, Bag& bag) { Number(player, bag, 1); });
  Close();

  int saved = PlayUntilKilled(0).saved;
  ForEachRound({.brief = 12, .full = 1000}, [&](Random& random) {
    const Report& report = PlayUntilKilled(random.Int(0, kLongestRunMicroseconds));
    EXPECT_THAT(report.loaded.load(), testing::AllOf(testing::Gt(0), testing::AnyOf(saved, saved + 1)));
    Tally("starts after a kill");
    Tally("starts that found the save that the kill interrupted", report.loaded == saved + 1);
    Tally("kills that left a half-made file", std::filesystem::exists(options.dataFolder / "data2.xml.new"));
    saved = report.saved;
  });
  EXPECT_THAT(FilesNamed(options.serverFolder, ".damaged-"), testing::IsEmpty());
}

}  // namespace
}  // namespace stillpeak
