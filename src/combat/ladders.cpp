/*
 * Draws the copy ladder and the boss ladder and sweeps their beaten rungs, with one set of
 * routines that take what differs from a Ladder table of member pointers and functions. The
 * player's progress id splits a ladder: lower rungs can be swept for loot, the rung at progress
 * can be challenged. A sweep writes the rung into the day's list, and the next draw reads that
 * list to disable its button. The two tables are told apart by address, so they have to be passed
 * by reference, not copied.
 */
#include <algorithm>

#include "combat/ladder.hpp"
#include "combat/payouts.hpp"
#include "combat/rules/loot.hpp"
#include "combat/rules/stages.hpp"
#include "combat/start_battle.hpp"
#include "core/load_config.hpp"
#include "core/text.hpp"
#include "inventory/items.hpp"

namespace stillpeak {
namespace {

std::string CopyTitle(int id, const Monster2& guard) {
  const Table& maps = Tables().maps;
  const auto found = std::ranges::find(maps, id, [](const Row& row) { return row.Int(0); });
  // A copy without a row in the map table still gets a title, one level below its guard: a guard
  // of level 31 gives Lv.30.
  const MapNormal copy =
      found != maps.end() ? MapNormal::FromRow(*found) : MapNormal{.level = guard.level - 1, .nick = "副本"};
  return fmt::format("<size=32>Lv.{}{}</size>\n守卫：{}\n经验*{}、K币*{}、一级宝石*{}", copy.level, copy.nick,
                     guard.nick, guard.exp, guard.lingshi, LadderLootCount(guard));
}

std::string BossTitle(int /*id*/, const Monster2& boss) {
  std::string title =
      fmt::format("<size=32>Lv.{} {}</size>\n经验*{}、K币*{}", boss.level, boss.nick, boss.exp, boss.lingshi);
  // The title counts the loot before the cards' factor, which GetBOSSProp applies when the loot is
  // given.
  for (const ItemStack& loot : AnnouncedBossLoot(boss))
    title += fmt::format("、{}*{}", ItemName(loot.id), loot.count);
  return title;
}

}  // namespace

const Ladder kCopyLadder{
    .tab = "Copy",
    .page = "SelectCopyMonster",
    .noun = "副本",
    .firstId = kFirstCopy,
    .progress = &PlayerCopy::copyLV,
    .sweptToday = &LogSetting2::clearCopy,
    .dailyTask = &RiChang2::fuBen,
    .stageOf = StageOfCopy,
    .strengthen = ChangeToCopy,
    .title = CopyTitle,
    .giveLoot = [](const Monster2& guard) { GiveItems(GetCopyGem(guard, Rng())); },
    .sweep = &StartBattle2::ClearCopy,
};

const Ladder kBossLadder{
    .tab = "BOSS",
    .page = "SelectBOSSMonster",
    .noun = "BOSS",
    .firstId = kFirstBoss,
    .progress = &PlayerCopy::bossLV,
    .sweptToday = &LogSetting2::clearBOSS,
    .dailyTask = &RiChang2::boss,
    .stageOf = StageOfBoss,
    .strengthen = ChangeToBOSS,
    .title = BossTitle,
    .giveLoot = [](const Monster2& boss) { GiveItems(GetBOSSProp(boss, Player().loger)); },
    .sweep = &StartBattle2::ClearBOSS,
};

void StartBattle2::BindLadders() {
  for (const Ladder* ladder : {&kCopyLadder, &kBossLadder}) {
    Find(ladder->page).Find("FunctionButton/OneClear").OnClick([this, ladder] { SweepAll(*ladder); });
  }
}

void StartBattle2::EnterCopy() {
  DrawLadder(kCopyLadder);
}

void StartBattle2::EnterBOSS() {
  DrawLadder(kBossLadder);
}

void StartBattle2::DrawLadder(const Ladder& ladder) {
  const int lowest = LowestRung(ladder.firstId, player.*ladder.progress);
  for (int rung = 0; rung < kLadderRungs; ++rung) {
    DrawRung(ladder, lowest + rung, Find(fmt::format("{}/SelectMonster{}", ladder.page, rung)));
  }
}

void StartBattle2::DrawRung(const Ladder& ladder, int id, Node row) {
  const bool challenge = id == player.*ladder.progress;
  const Monster2* stage = GetMonster(ladder.stageOf(id));
  // With progress 12, rung 12 shows even without a stage, titled as not yet open, rung 11 shows if
  // its stage exists, and rung 13 is hidden.
  row.SetActive(challenge || (id < player.*ladder.progress && stage != nullptr));
  if (!row.IsActive()) return;

  row.SetSelected(challenge);
  row.Find("Title").SetText(stage != nullptr ? ladder.title(id, ladder.strengthen(*stage)) : "尚未开启");

  const Node battle = row.Find("Battle");
  const bool swept = Contains(player.loger.*ladder.sweptToday, id);
  battle.SetEnabled(!swept);
  battle.SetSelected(challenge);
  if (challenge) {
    battle.SetText("挑战");
    battle.SetOnClick([this, &ladder] { Challenge(ladder); });
    return;
  }
  battle.SetText(swept ? "已扫荡" : "扫荡");
  battle.SetOnClick([this, &ladder, id] {
    (this->*ladder.sweep)(id, /*toast=*/false);
    RefreshTopBar();
    SaveLocally();
    DrawLadder(ladder);
  });
}

void StartBattle2::Challenge(const Ladder& ladder) {
  const Monster2* stage = GetMonster(ladder.stageOf(player.*ladder.progress));
  // A missing stage is not taken for the end of the ladder and goes on to EnterBattleState.
  if (stage != nullptr && EndsLadder(*stage)) {
    ShowTip(fmt::format("{}已经通关", ladder.noun));
    return;
  }
  EnterBattleState(false, ladder.tab);
}

bool StartBattle2::ClearCopy(int iii, bool toast) {
  return Sweep(kCopyLadder, iii, toast);
}

bool StartBattle2::ClearBOSS(int iii, bool toast) {
  return Sweep(kBossLadder, iii, toast);
}

bool StartBattle2::Sweep(const Ladder& ladder, int id, bool toast) {
  std::vector<int>& swept = player.loger.*ladder.sweptToday;
  if (Contains(swept, id)) {
    // A bulk sweep passes over finished rungs silently; a single one says why nothing happened.
    if (!toast) ShowTip(fmt::format("该{}已经扫荡过了", ladder.noun));
    return false;
  }
  const Monster2* stage = GetMonster(ladder.stageOf(id));
  if (stage == nullptr) return false;

  // Marked after the stage is found, so a missing stage uses up nothing, and before the payout,
  // because a level-up there saves and the save must already hold the sweep.
  swept.push_back(id);
  const Monster2 beaten = ladder.strengthen(*stage);
  ladder.giveLoot(beaten);
  std::string message =
      fmt::format("{}扫荡成功\n{}", ladder.noun, PayCoinsAndExp(beaten.lingshi, beaten.exp));
  if (&ladder == &kCopyLadder) message += fmt::format("\n一级宝石*{}", LadderLootCount(beaten));
  if (toast) {
    ShowToast(message);
  } else {
    ShowTip(message);
  }
  return true;
}

void StartBattle2::SweepAll(const Ladder& ladder) {
  const int progress = player.*ladder.progress;
  bool sweptAny = false;
  // Stops below progress, which has to be won first: progress 12 and a lowest rung of 8 sweep 8 to
  // 11.
  for (int id = LowestRung(ladder.firstId, progress); id < progress; ++id) {
    // The |= calls the sweep for every rung in the range; a short-circuiting || would stop after
    // the first success.
    sweptAny |= (this->*ladder.sweep)(id, /*toast=*/true);
  }
  DrawLadder(ladder);

  if (sweptAny) {
    RefreshTopBar();
    if (&ladder == &kBossLadder) ShowToast("月卡可享受九天魔晶额外加成");
  } else {
    ShowTip(fmt::format("没有可扫荡的{}", ladder.noun));
  }
  FinishDailyTask(player.loger.richang2.*ladder.dailyTask, fmt::format("{}扫荡", ladder.noun));
  SaveLocally();
}

}  // namespace stillpeak
