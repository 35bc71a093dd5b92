/*
 * Builds the worlds that soak rounds play in, drives the game through them and keeps a copy to
 * return to. The game is closed before its folders are wiped or copied. Options are remembered
 * twice, from construction and from the last snapshot, so that a hook or clock changed in one
 * round does not leak into a later one.
 */
#include "soak/soak.hpp"

#include "core/date_time.hpp"
#include "core/equipment_generation.hpp"
#include "core/load_config.hpp"
#include "engine/inspection.hpp"
#include "inventory/knapsack.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

namespace fs = std::filesystem;

constexpr int kLongestBatchSeconds = 600;
constexpr int kStepsBesideABatch = 4;
// A repeated entry is drawn more often: 40 pieces come up two times in seven.
constexpr int kStocks[] = {0, 1, 3, 40, 40, 3000, 3000};
constexpr std::int64_t kPurses[] = {0, 300'000, 2'000'000'000, 5'000'000'000'000, 5'000'000'000'000};
constexpr int kPoints[] = {0, 500, 5'000'000};

DriverOptions WithDisk(DriverOptions options, desktop::FileCalls& disk) {
  options.fileCalls = &disk;
  return options;
}

bool AllSwitchedOn() {
  return Knapsack2::instance->save && HelloBmob2::instance->isShowtip && HelloBmob2::instance->isShowtoast;
}

void GivePast(PlayerCopy& player, Random& random) {
  // Runs from the oldest day to yesterday, so the list is in order of time and today is not in it.
  for (int daysAgo = random.Int(4, 120); daysAgo > 0; --daysAgo) {
    player.signlist.push_back(Now().AddDays(-daysAgo).DayKey());
  }
  player.AddLingshi(PickFrom(random, kPurses));
  player.vip = random.Int(0, 9);
  player.killdog = PickFrom(random, kPoints);
  player.rongyu = PickFrom(random, kPoints);
  player.loger.dpmCurScore = PickFrom(random, kPoints);
  player.AddSignPoint(random.Int(0, 500));
}

}  // namespace

Soak::Soak() : firstOptions_(WithDisk(options, disk)) {
  options = firstOptions_;
}

// The game must not outlive the disk and the hooks that it was given.
Soak::~Soak() {
  // An exception that left a destructor would end the program; here it becomes a test failure.
  EXPECT_NO_THROW(Close());
}

void Soak::BeginAfresh(Random& random) {
  Close();
  fs::remove_all(World());
  options = firstOptions_;
  // The draws belong to the seed: adding or moving one changes what an old seed replays.
  options.time += random.Int(0, 366 * kDay);
  options.seed = random.Int(0, 1'000'000'000);
  UseDevice("home");
}

void Soak::PlayRich(int level, Random& random) {
  Play(level, [&](PlayerCopy& player, Bag& bag) {
    GivePast(player, random);
    for (const Item2& item : Tables().itemlist) {
      if (const int count = PickFrom(random, kStocks); count > 0) Stock(bag, item.id, count);
    }
    const Forge forge{player, Tables(), Now(), Rng()};
    for (int pieces = random.Int(10, 60); pieces > 0; --pieces) {
      // At level 300 the draw lies between 150 and 319 and is rounded down to a ten, so 237 gives
      // 230.
      const int pieceLevel = random.Int(level / 2, level + 20) / 10 * 10;
      const int slotCode = OneIn(random, 2) ? 0 : SlotCodeOf(random.Int(0, kBasicSlotCount));
      bag.equipmentlist.push_back(GenerateAimed(pieceLevel, "", slotCode, forge));
    }
  });
}

void Soak::Press(Presser& presser, int presses, const std::function<void()>& check) {
  try {
    // A step finds nothing to press while a cover is up.
    for (int steps = 2 * presses, end = presser.Presses() + presses; steps > 0 && presser.Presses() < end;
         --steps) {
      presser.Step(game());
      if (!game().HasQuit()) CheckSwitches();
      // Asked again because CheckSwitches may wait until the game quits, and `check` needs a
      // running game.
      if (game().HasQuit()) return;
      if (check) check();
    }
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}\nafter:{}", error.what(), presser.Trail()));
  }
}

// A batch may run on beside a few presses. Then it is waited out, before something else hides that it never
// ends.
void Soak::CheckSwitches() {
  stepsSwitchedOff_ = AllSwitchedOn() ? 0 : stepsSwitchedOff_ + 1;
  // Three steps in a row with something switched off are let pass. The fourth waits, second by
  // second of game time, and gives up after 600.
  if (stepsSwitchedOff_ < kStepsBesideABatch) return;
  for (int second = 0; !game().HasQuit() && !AllSwitchedOn(); ++second) {
    if (second == kLongestBatchSeconds) throw std::runtime_error("saving, tips or toasts stay off");
    Wait(1);
  }
}

void Soak::Visit(const std::vector<tour::Stop>& stops, const std::string& before) {
  for (const tour::Stop& stop : stops) {
    const std::string panel = tour::Expand(stop.panel, before, "");
    const auto click = [&](const std::string& path) { return TryClick(tour::Expand(path, before, panel)); };
    // The clicks stop at the first that fails, and the stop is then skipped together with the
    // panels beyond it.
    if (!std::ranges::all_of(stop.open, click) || !Shown(panel)) continue;
    Tally("panels opened on mutated saves");
    // Goes deeper before going back, since the inner panels are reached from this one, whose path
    // they receive as `before`.
    Visit(stop.beyond, panel);
    std::ranges::for_each(stop.back, click);
  }
}

bool Soak::TryClick(const std::string& path) {
  FeedWatchdog();
  // A control that is covered or out of reach is a reason to skip, not a failure, as mutated saves
  // may keep panels shut.
  if (!engine::AimAt(Engine(), Root().TryFind(path)).obstacle.empty()) return false;
  Click(path);
  Run([] { Engine().Draw(); });
  Dismiss();
  return true;
}

void Soak::TakeSnapshot() {
  Close();
  snapshotOptions_ = options;
  // The former copy has to go first, since fs::copy without an overwrite option fails on files
  // that exist.
  fs::remove_all(snapshot_.Path());
  fs::copy(World(), snapshot_.Path(), fs::copy_options::recursive);
}

void Soak::RestoreSnapshot() {
  Close();
  // Set before World() is called, which takes its path from the options.
  options = snapshotOptions_;
  fs::remove_all(World());
  fs::copy(snapshot_.Path(), World(), fs::copy_options::recursive);
}

}  // namespace stillpeak
