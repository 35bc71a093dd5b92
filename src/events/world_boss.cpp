/*
 * Runs the daily world boss fight from download to payout. GetWorldBoss fetches the record of the
 * player's bracket and hands it to the panel script, which draws the phase and the player's own
 * state from its copy. The attack button fights the boss of that copy and passes the total damage
 * to UpdateWorldIE. That checks the entry conditions, writes the damage into the shared record,
 * and only after a successful upload changes the player's counters and items. The list of days
 * fought, wblist, ties the parts together: it decides how the panel is drawn and whether a fight
 * counts.
 */
#include "events/rules/world_boss.hpp"

#include "combat/payouts.hpp"
#include "core/item_ids.hpp"
#include "events/event_panel.hpp"
#include "events/exchange.hpp"
#include "events/new_active_copy.hpp"
#include "inventory/items.hpp"
#include "net/login_role.hpp"
#include "shell/admit.hpp"

namespace stillpeak {
namespace {

// The same level as the first titled bracket in world_boss_lines.cpp; the refusal in MayFight
// spells the number out and has to be changed with it.
constexpr int kLeastLevel = 300;
constexpr int kLeastSignIns = 7;

class WorldBossScript : public RaidScript {
 public:
  static WorldBossScript& Get() { return *InRealmMenu("TheWorldPanel").Get<WorldBossScript>(); }

  void OnStart() override {
    Find("Attack").OnClick([this] { StartFight(); });
    Find("Rank").OnClick([this] { NewActiveCopy::instance->OpenRankWorld(monster); });
  }

  // The record must be stored before the two drawing calls, since both read the member and
  // GetBOSSNick also writes to it.
  void OpenPanel(WorldBOSS2 mon) {
    node().Show();
    Find("RankBG").Hide();
    monster = std::move(mon);
    GetBOSSNick();
    DrawOwnState();
  }

 private:
  // The week's damage of all players.
  std::int64_t NewMethod() const { return WorldDamageSum(monster, Notice(), Rng()); }

  // Draws the present phase, and keeps its enemy's title.
  void GetBOSSNick() {
    // WorldPhase fills in the level, HP and name of the monster, so it comes before the title
    // line, which reads monster.lv, and before the copy of the nick.
    DrawRaidPhase(node(), WorldPhase(monster, NewMethod(), Player().lv, Notice()));
    Find("Title").SetText(fmt::format("诸神黄昏 · {}至{}级", BracketOf(Player().lv), monster.lv));
    prefixNick = monster.nick;
  }

  void DrawOwnState() const {
    // A player without an entry this week gets a null pointer here and is shown 0 damage.
    const WorldPlayer2* own = FindEntry(monster.player, Myself().roleId);
    DrawRaidState(node(), Contains(Player().loger.wblist, Today()), "本周伤害", own ? own->Whit : 0);
    // The reward for 0 damage serves as the preview. Feathers and shards are shown with their
    // counts, the artifact material without one.
    const WorldReward least = WorldRewardFor(0, BracketOf(Player().lv), Tables());
    DrawItem(Find("Reward0"), item_id::kArtifactMaterial);
    DrawItem(Find("Reward1"), item_id::kFeather, least.feathers);
    DrawItem(Find("Reward2"), item_id::kOutfitShard, least.shards);
  }

  // The button goes off before the fight begins, so it can't be pressed again for the same one.
  // Level, title and HP come from the downloaded copy, not from a fresh record.
  void StartFight() {
    Find("Attack").SetEnabled(false);
    const FightScene scene{.monster = {.nick = prefixNick, .level = monster.lv},
                           .background = "UI/Map/WorldBOSS",
                           .fixedMonsterHp = "30/30"};
    const std::int64_t allhit = Fight(scene, WorldEnemy(monster, Rng()));
    NewActiveCopy::instance->Start(NewActiveCopy::instance->UpdateWorldIE(allhit, false, prefixNick));
  }

  WorldBOSS2 monster;      // the latest download
  std::string prefixNick;  // the boss's title
};

const ScriptType<WorldBossScript> kWorldBossScript("WorldBossScript");

// The conditions are tried in order and stop at the first that fails, so a player is given one
// reason at most.
bool MayFight(const std::string& today) {
  return Admit(!Contains(Player().loger.wblist, today), kFoughtToday) &&
         Admit(Player().lv >= kLeastLevel, "300级开放诸神黄昏BOSS") &&
         Admit(Player().SignInDays() >= kLeastSignIns, "签到7天可以参与");
}

// Whole minions only: 150 damage at 60 each adds 2.
void CountFight(PlayerCopy& player, std::int64_t allhit) {
  AddTo(player.loger.WBCount, 1);
  AddTo(player.ww.jtmj, allhit / kDamagePerWorldMinion);
  player.ww.join.push_back(Now().Day());
}

// The test for faded feathers must precede the increment of chibang, which is 0 only until the
// first payout.
void PayReward(const WorldReward& reward) {
  LogSetting2& loger = Player().loger;
  AddTo(loger.WBMJCount, reward.crystals);
  GiveItem(item_id::kArtifactMaterial, reward.crystals);
  // The first real feathers take the place of all faded ones.
  if (loger.chibang == 0) std::ignore = PayItem(item_id::kFadedFeather, ToInt(Held(item_id::kFadedFeather)));
  GiveItem(item_id::kOutfitShard, reward.shards);
  AddTo(loger.chibang, 1);
  AddTo(loger.chibangCount, reward.feathers);
  GiveItem(item_id::kFeather, reward.feathers);
  FinishDailyTask(loger.richang2.huangHun, "诸神黄昏");
}

}  // namespace

Task NewActiveCopy::GetWorldBoss() {
  const EventLink link = WorldBossLink(BracketOf(Player().lv));
  std::optional<Shared<WorldBOSS2>> shared = co_await Download<WorldBOSS2>(link);
  if (shared && Admit(Notice().openWorld, kUnderMaintenance)) {
    WorldBossScript::Get().OpenPanel(std::move(shared->record));
  }
}

// Bracket and participant are taken before the upload, so a level gained while waiting changes
// neither the record written to nor the reward. The references captured by the lambda stay valid
// because the coroutine's frame lives on across the wait.
Task NewActiveCopy::UpdateWorldIE(std::int64_t allhit, bool boss, std::string nick) {
  const std::string today = Today();
  if (!MayFight(today)) co_return;

  const int bracket = BracketOf(Player().lv);
  const Participant me = Myself();
  const Weekday weekday = Now().DayOfWeek();  // of `today`, even if the reply comes after midnight
  const EventLink link = WorldBossLink(bracket);
  const Change<WorldBOSS2> enter = [&](WorldBOSS2& record) {
    // A record flagged erro is refused before anything in it is changed.
    if (!Admit(!record.erro, "正在维护中")) return false;
    // The week is advanced before the damage is entered, so a week's first upload lands in the new
    // week.
    AdvanceWorldWeek(record, weekday);
    UpdatePlayeyWorld(me, OwnEntry(record.player, me.roleId), allhit, today);
    return true;
  };
  // Today joins wblist only once the upload has succeeded; after a failed one the day is still
  // open.
  const bool stored = co_await Upload(link, enter);
  // On a slow line a second fight can pass the gate before the first is stored.
  if (!stored || !Admit(AddOnce(Player().loger.wblist, today), kFoughtToday)) co_return;

  CountFight(Player(), allhit);
  // Damage beyond the limits still uses up the day and stays in the counters, but the function
  // ends before any item is given.
  if (!IsWithinLimits(me.level, allhit, kMostRaidDamagePerPower, Notice())) {
    ShowTip("本次伤害异常，无法获得奖励");
    SaveLocally();
    co_return;
  }
  const WorldReward reward = WorldRewardFor(allhit, bracket, Tables());
  PayReward(reward);
  const std::string winStr = WorldRewardText(reward, allhit, boss, nick);
  ShowTip(winStr);
  SaveAndUpload();
  WorldBossScript::Get().ShowLog(winStr);
  WorldBossScript::Get().node().Hide();
}

void NewActiveCopy::OpenRankWorld(const WorldBOSS2& wb) {
  ShowListing(InRealmMenu("TheWorldPanel/RankBG"), WorldRanking(wb, Myself().roleId, Notice(), Rng()));
}

}  // namespace stillpeak
