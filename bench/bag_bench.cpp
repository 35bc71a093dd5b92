// Times the bag's heaviest presses in the real game, each up to the finished display list.

#include <benchmark/benchmark.h>

#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "drive/driver.hpp"
#include "engine/runtime.hpp"
#include "inventory/knapsack.hpp"
#include "net/player_info.hpp"
#include "shell/ui_manager.hpp"
#include "support/scratch_folder.hpp"

namespace stillpeak {
namespace {

// Each benchmark does its work inside InGame, which starts the game on a temporary folder, sets
// the player to level 500, opens the bag and hands over the Knapsack2 instance. The bag is then
// loaded with 10,000 pieces or boxes, and one press is timed together with Engine().Draw(), so the
// display list is built within the measured time.
constexpr int kMany = 10'000;

// The game before any login, so that nothing is saved until a benchmark allows it.
void InGame(const std::function<void(Knapsack2&)>& work) {
  // Declared before the driver and so destroyed after it: the folder outlives the game that writes
  // to it.
  const ScratchFolder folder;
  DriverOptions options;
  options.dataFolder = folder.Path();
  Driver game(options);
  game.Run([&] {
    Player().Init();
    Player().lv = 500;
    Player().loger.bug5 = 3;
    UIManager2::instance->SelectionDownFunction("Bag");
    work(*Knapsack2::instance);
  });
}

std::vector<Equipment2> ManyPieces() {
  std::vector<Equipment2> pieces(kMany);
  for (int i = 0; Equipment2 & piece : pieces) {
    // Levels run from 400 to 499 and start over: piece 99 gets 499, piece 100 gets 400 again,
    // which makes 100 pieces of each level.
    piece.level = 400 + i++ % 100;
    piece.CreatEquipment(origin::kOfflineDrop);
  }
  return pieces;
}

// The argument is the order of the page.
void DrawPage(benchmark::State& state) {
  InGame([&](Knapsack2& bag) {
    // Named so that it lives until the lambda ends; a temporary would be gone before the loop
    // starts.
    const Batch withoutTheOfferToRecycle({.tips = true});
    bag.equipmentlist = ManyPieces();
    Player().loger.sortE = static_cast<int>(state.range(0));
    for (auto _ : state) {
      bag.OpenBag("Equipment");
      benchmark::DoNotOptimize(Engine().Draw());
    }
  });
  state.SetLabel("goal: under 16 ms");
}

void RecycleGreenPieces(benchmark::State& state) {
  InGame([&](Knapsack2& bag) {
    const Batch withoutTheOfferToRecycle({.tips = true});
    const std::vector<Equipment2> pieces = ManyPieces();
    for (auto _ : state) {
      // Each press starts from the same full bag, and copying the 10,000 pieces back is kept off
      // the clock.
      state.PauseTiming();
      bag.equipmentlist = pieces;
      state.ResumeTiming();
      bag.Clear(1);
      benchmark::DoNotOptimize(Engine().Draw());
    }
  });
  state.SetLabel("goal: under 16 ms");
}

void UseBoxes(benchmark::State& state, const char* id) {
  InGame([&](Knapsack2& bag) {
    PlayerInfo::BeginRole();
    const Item2 box = Tables().Item(id);
    bag.AddItem(box, kMany);
    bag.OpenBag("Prop");
    // UseProp is given only the item, so the amount goes in through the page's input field.
    bag.showitem.Find("InputField").SetText(std::to_string(kMany));
    for (auto _ : state) {
      bag.UseProp(box);
      benchmark::DoNotOptimize(Engine().Draw());
    }
    // A refused press would return early and pass for a very fast one, so leftover boxes turn the
    // result into an error.
    if (bag.CountOf(id) > 0) state.SkipWithError("the boxes were refused");
  });
  state.SetLabel("with the save, goal: under 1000 ms");
}

BENCHMARK(DrawPage)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(RecycleGreenPieces)->Unit(benchmark::kMillisecond);
// One iteration only, because the boxes are added once, before the loop, and the first press is
// meant to use them all.
BENCHMARK_CAPTURE(UseBoxes, Equipment, item_id::kLevelItems[0])->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UseBoxes, Festival, item_id::kDragonYearBox)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stillpeak

BENCHMARK_MAIN();
