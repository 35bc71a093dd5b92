// Times a save, from the records to the text of the file, beside zlib level 6 alone on the same three texts.

#include <chrono>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <zlib.h>

#include "core/equipment_generation.hpp"
#include "core/json.hpp"
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "core/random.hpp"
#include "inventory/rules/save_blobs.hpp"
#include "net/rules/save_file.hpp"

namespace stillpeak {
namespace {

// Builds a player, a stack of each item in the tables and the given number of pieces from a fixed
// seed, so that runs are comparable. Save alters that game before each pass and times
// SaveEncoder::Encode together with WriteSaveFile. It then deflates the game's three texts with
// zlib as a yardstick for the machine, and the label gives the ratio of the two totals. One
// encoder serves all passes, so it meets each save with the previous one behind it.
struct Game {
  explicit Game(std::int64_t pieces) {
    const LoadConfig tables(ReadPackedResource);
    const DateTime now(2025, 1, 1);
    Random random(1);
    player.Init("bench", tables, now, random);
    for (const Item2& row : tables.itemlist) bag.Add(row, random.Int(1, 5000), player);
    while (std::ssize(bag.equipmentlist) < pieces) {
      bag.equipmentlist.push_back(
          GenerateDrop(random.Int(400, 500), origin::kOfflineDrop, {player, tables, now, random}));
    }
  }

  PlayerCopy player;
  Bag bag;
};

template <class Work>
double SecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Deflate(const std::string& text) {
  // compressBound gives the worst case, so compress2 has room even for text that does not shrink.
  uLongf size = compressBound(text.size());
  std::vector<Bytef> packed(size);
  compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size(), 6);
  benchmark::DoNotOptimize(packed);
}

// The player and the items change before every save; the pieces only with `piecesChange`.
void Save(benchmark::State& state, bool piecesChange, double goal) {
  Game game(state.range(0));
  // Built once, before the loop, so the reference holds compression alone and not the making of
  // the texts.
  const std::string texts[] = {ToJson(game.player), ListText(game.bag.equipmentlist),
                               ListText(game.bag.itemlist)};
  SaveEncoder encoder;
  // The encoder's first save is done off the clock; the timed ones all follow an earlier save.
  encoder.Encode(game.player, game.bag);

  double saving = 0;
  double reference = 0;
  for (auto _ : state) {
    game.bag.Add(game.bag.itemlist.back(), 1, game.player);
    if (piecesChange) ++game.bag.equipmentlist.back().zhuling;
    const double seconds = SecondsOf([&] {
      const SaveBlobs blobs = encoder.Encode(game.player, game.bag);
      benchmark::DoNotOptimize(WriteSaveFile(blobs.player, blobs.equipment, blobs.bag));
    });
    // With UseManualTime only this time is reported, so the zlib reference in the same pass stays
    // out of it.
    state.SetIterationTime(seconds);
    saving += seconds;
    for (const std::string& text : texts) reference += SecondsOf([&] { Deflate(text); });
  }
  // With 0.6 s of saving and 0.4 s of reference over 40 iterations, this reads 1.50 x zlib alone
  // (10.00 ms).
  state.SetLabel(fmt::format("{:.2f} x zlib alone ({:.2f} ms), goal: at most {}", saving / reference,
                             1000 * reference / static_cast<double>(state.iterations()), goal));
}

BENCHMARK_CAPTURE(Save, AllChanged, true, 1.5)
    ->Arg(100)
    ->Arg(6000)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
// The reference still deflates the text of the pieces, so this low goal checks what the encoder
// spares when they stay the same.
BENCHMARK_CAPTURE(Save, PiecesUnchanged, false, 0.25)
    ->Arg(6000)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stillpeak

BENCHMARK_MAIN();
