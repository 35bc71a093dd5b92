/*
 * Runs a stage, copy or boss fight from entry to aftermath. EnterBattleState picks the monster,
 * and SeeMonster resolves the whole fight at once and pays for it through PayWin or RecordLoss.
 * Win then replays the finished log and tells the result, so the rewards do not depend on the
 * replay. Afterwards a won ladder fight returns to its tab, while a stage fight, won or lost,
 * starts the next one. mapType steers the paying, and Result carries what the telling needs.
 */
#include "combat/ladder.hpp"
#include "combat/payouts.hpp"
#include "combat/rules/fight.hpp"
#include "combat/rules/loot.hpp"
#include "combat/rules/stages.hpp"
#include "combat/start_battle.hpp"
#include "core/number_text.hpp"
#include "core/saturate.hpp"
#include "inventory/knapsack.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

// From this many sign-ins on, a won copy or boss fight is not replayed.
constexpr int kVeteranSignIns = 20;

const Ladder* LadderOf(MapType type) {
  if (type == MapType::Normal) return nullptr;
  return type == MapType::Copy ? &kCopyLadder : &kBossLadder;
}

}  // namespace

// What is still to be told of a fight whose rewards are paid.
struct StartBattle2::Result {
  // Holds the defeat line after a lost fight.
  std::string winStr;
  std::string dropLine;
  std::string wincopy;              // the tip of a won ladder fight
  const Ladder* climbed = nullptr;  // the ladder to return to
  bool chains = false;              // the hang-up stage is fought next
};

void StartBattle2::EnterBattleState(bool infight, const std::string& st) {
  MapType type = MapType::Normal;
  if (st == kCopyLadder.tab) type = MapType::Copy;
  if (st == kBossLadder.tab) type = MapType::Boss;

  int mid = infight ? nextmap : player.autoMapBattle;
  // A ladder's own progress overrides both the next stage and the hang-up stage.
  if (const Ladder* ladder = LadderOf(type)) mid = ladder->stageOf(player.*ladder->progress);
  // Checked before anything changes, so a missing monster leaves the current page and mapType as
  // they are.
  if (RequireMonster(mid) == nullptr) return;

  mapType = type;
  ShowPage(st, "");
  SeeMonster(mid);
}

void StartBattle2::SeeMonster(int mid) {
  const Monster2* row = RequireMonster(mid);
  if (row == nullptr) return;
  const Ladder* ladder = LadderOf(mapType);
  monster = ladder != nullptr ? ladder->strengthen(*row) : *row;

  OpenFight({.monster = monster, .showsPost = true, .keepsMenuInView = true});
  onStages_ = mapType == MapType::Normal;
  if (onStages_ && curMapSTR != "Normal") fighting_.Find("Resume").Show();

  FightOptions options = kStageFight;
  // A stage up to the hang-up stage cannot be lost, so the chain of hang-up fights does not break
  // on a defeat.
  options.cannotLose = onStages_ && monster.id <= player.autoMapBattle;
  FightLog log = ResolveFight(player, monster, FixSkilllist(player, player.*skilllist), options, Now());
  Result result = log.won ? PayWin() : RecordLoss();
  // Reset only after the paying, which still reads it. The chained SeeMonster call relies on
  // finding Normal here.
  mapType = MapType::Normal;
  PlayFight(Win(std::move(log), std::move(result)));
}

StartBattle2::Result StartBattle2::PayWin() {
  // EnterBattleState goes to this stage when it is called with `infight`.
  nextmap = monster.id + 1;
  if (!player.loger.hangvip) AddTo(player.killdog, 1);

  std::string dropLine = GetReward();
  const Ladder* ladder = LadderOf(mapType);
  Result result = ladder != nullptr ? PayLadderWin(*ladder) : PayStageWin();
  result.dropLine = std::move(dropLine);
  return result;
}

StartBattle2::Result StartBattle2::PayLadderWin(const Ladder& ladder) {
  Result result{.climbed = &ladder};
  result.winStr = fmt::format("你战胜了{} {}", monster.nick, PayCoinsAndExp(monster.lingshi, monster.exp));
  ++(player.*ladder.progress);
  // The tip names a copy one level below its guard: a guard of level 21 reads as 20.
  const int level = mapType == MapType::Copy ? monster.level - 1 : monster.level;
  result.wincopy = fmt::format("挑战{}级{}成功", level, ladder.noun);
  return result;
}

StartBattle2::Result StartBattle2::PayStageWin() {
  Result result{.winStr = "你战胜了" + monster.nick, .chains = true};

  // Must come before AdvanceStage, which moves the progress that tells a first clear from a
  // repeat.
  const StagePay pay = PayForStage(player, monster);
  if (pay.kind == StagePay::Kind::LeftToPrivilege) {
    result.winStr += "。<color=blue>当前处于在线挂机特权，无法获得常规收益，可在祝福界面关闭</color>";
  } else {
    result.winStr += " " + PayCoinsAndExp(pay.lingshi, pay.exp);
  }
  if (pay.kind == StagePay::Kind::FirstClear)
    result.winStr += "<color=red>\n首胜可以获得20倍K币和经验</color>";

  AddTo(player.dayHitCount, 1);
  if (!AdvanceStage(player, monster.id)) ShowTip("已经通关所有关卡");
  return result;
}

// Hands out the items of a won fight. Gives the line that announces a dropped piece, or "" without one.
std::string StartBattle2::GetReward() {
  // Drawn before the branch, so a ladder win uses up a random number too.
  const int roll = Rng().Int(1, kDropScale);
  if (const Ladder* ladder = LadderOf(mapType)) {
    ladder->giveLoot(monster);
    return "";
  }
  const std::optional<int> level = StageDropLevel(player, monster, roll);
  if (!level) return "";

  Equipment2 piece;
  piece.level = *level;
  piece.CreatEquipment(origin::kDrop);
  // Built before the piece is moved into the bag, and returned even when the piece is salvaged.
  const std::string line = fmt::format("获得 Lv.{}{}", piece.level, HelloBmob2::GetQualityColor(piece));

  // Red pieces are kept whatever the switches say. A salvaged piece of quality 3 and level 120 is
  // worth 360 coins before AddLingshi.
  if (piece.quality != kRedQuality && SalvagesQuality(player.loger, piece.quality)) {
    AddFightChat("已自动分解，获得K币*" + ConvertNum2(player.AddLingshi(piece.quality * piece.level)));
  } else {
    Knapsack2::instance->equipmentlist.push_back(std::move(piece));
  }
  return line;
}

StartBattle2::Result StartBattle2::RecordLoss() {
  // A lost ladder fight leaves the stage buttons alone and chains to nothing.
  if (onStages_) {
    autoNext = kStageLost;
    battlenext.Hide();
  }
  return {.winStr = DefeatLine(monster.level, monster.nick), .chains = onStages_};
}

// Runs for lost fights as well. It takes both arguments by value because the coroutine outlives
// the call in SeeMonster, whose locals would be gone after the first wait.
Task StartBattle2::Win(FightLog log, Result result) {
  // Climbed is null after a lost ladder fight, so veterans still see that one replayed.
  if (result.climbed == nullptr || player.SignInDays() < kVeteranSignIns) {
    co_await Replay(std::move(log));
    SaveLocally();
  }

  AddFightChat(result.winStr);
  if (!result.dropLine.empty()) AddChatALL(result.dropLine);
  UpdateExp();
  RefreshTopBar();

  if (result.climbed != nullptr) {
    ShowTip(result.wincopy);
    AddFightChat("正在打扫战场。");
    co_await Seconds(0.1f);
    SelectFunction(result.climbed->tab);
    co_return;
  }

  co_await Seconds(1);
  AddFightChat("正在打扫战场。");
  co_await Seconds(1);
  // Read after the rewards, so a first clear that moved the hang-up stage on already counts.
  if (result.chains) SeeMonster(player.autoMapBattle);
}

}  // namespace stillpeak
