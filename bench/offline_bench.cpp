// Times the longest offline payout: VIP 8, three month cards, the whole capped span, and every piece kept.
// The save that follows a payout has a benchmark of its own.

#include <benchmark/benchmark.h>

#include "combat/rules/offline.hpp"
#include "core/attributes.hpp"
#include "core/load_config.hpp"
#include "core/random.hpp"

namespace stillpeak {
namespace {

void LongestOfflinePayout(benchmark::State& state) {
  const LoadConfig tables(ReadPackedResource);
  const DateTime now(2025, 1, 1);
  const Monster2 stage{.level = 2000, .lingshi = 5000, .exp = 100'000};
  Random random(1);

  PlayerCopy player;
  player.Init("bench", tables, now, random);
  player.lv = 2000;
  player.vip = 8;
  player.loger.goldCard = player.loger.GemCard = player.loger.MaxCard = 30;
  ComputeAttributes(player, tables);
  const int seconds = player.loger.maxClosed2 * 60;

  for (auto _ : state) {
    const Income privilege = PrivilegeIncome(player, stage, seconds);
    const Income ordinary = OfflineIncome(player, stage, seconds);
    benchmark::DoNotOptimize(OfflineMaterials(player.loger, stage, ordinary.kills));

    std::vector<Equipment2> bag;
    GenerateDrops({.count = privilege.drops + ordinary.drops, .level = OfflineDropLevel(player, stage)},
                  {player, tables, now, random}, bag);
    state.counters["drops"] = static_cast<double>(bag.size());
  }
  state.SetLabel("goal: under 50 ms");
}

BENCHMARK(LongestOfflinePayout)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stillpeak

BENCHMARK_MAIN();
