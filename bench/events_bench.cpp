// Times a camp battle of 10,000 entries, and the opening of its log in the real game: from the press,
// through the download from the built-in server, to the laid-out page.

#include <benchmark/benchmark.h>

#include "core/json.hpp"
#include "core/player.hpp"
#include "drive/driver.hpp"
#include "events/new_active_copy.hpp"
#include "events/rules/fengyun.hpp"
#include "server/built_in_server.hpp"
#include "support/scratch_folder.hpp"

namespace stillpeak {
namespace {

constexpr int kEntries = 10'000;
constexpr char kGoal[] = "goal: under 100 ms";
const DateTime kEvening(2025, 3, 10, 18);

FengYun CrowdedField() {
  Random random(1);
  FengYun record;
  for (int i = 0; i < kEntries; ++i) {
    record.player.push_back({.id = i,
                             .ce = random.Int(1000, 200'000),
                             .nick = fmt::format("散修{}", i),
                             .sign = kYunLan + i % 2});
  }
  return record;
}

void CampBattle(benchmark::State& state) {
  const FengYun field = CrowdedField();
  for (auto _ : state) {
    FengYun record = field;
    FightCampBattle(record, kEvening);
    state.counters["lines"] = static_cast<double>(record.log.size());
  }
  state.SetLabel(kGoal);
}

void OpenContestAsNewcomer(Driver& game) {
  game.Wait(1);
  game.Type("OtherPanel/Account/Account", "benchplayer");
  game.Type("OtherPanel/Account/Password", "secret-123");
  game.Click("OtherPanel/Account/Sign");
  game.Type("CreatRole/InputField", "云无心");
  game.Click("CreatRole/Create");
  game.Wait(1);
  game.Dismiss();
  game.Run([] {
    At("OtherPanel/NoticePanel").Hide();
    At("Fight/MiJingPanel").Show();
    NewActiveCopy::instance->Start(NewActiveCopy::instance->GetFengYunZB(FengYunState::Head));
  });
}

void OpenBattleLog(benchmark::State& state) {
  const ScratchFolder folder;
  Driver game({.dataFolder = folder.Path()});
  OpenContestAsNewcomer(game);
  FengYun record = CrowdedField();
  FightCampBattle(record, kEvening);
  game.Server().Admin().ReplaceRecord({Storage::FengYun}, ToJson(record));

  const std::string panel = "Fight/MiJingPanel/FengYunZBPanel/";
  for (auto _ : state) {
    // An unchanged text would not be laid out again.
    game.Run([&] { At(panel + "RankPanel/RankPanel/Viewport/Content").SetText(""); });
    game.Click(panel + "BattleMore");
    // A press needs the page laid out.
    game.Click(panel + "RankPanel/RankPanel/ReturnPanel/Return");
  }
  state.SetLabel(kGoal);
}

BENCHMARK(CampBattle)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenBattleLog)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace stillpeak

BENCHMARK_MAIN();
