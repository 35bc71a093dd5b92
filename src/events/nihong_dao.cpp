/*
 * Runs the NiHong island from its tile in the menu. Showing the tile downloads the record, and
 * GetNiHongBoss passes it to OpenPanel, which keeps it and draws the panel. An attack is fought at
 * once against that copy, and UpdateNiHongIE then enters the damage in a fresh download. Once that
 * is stored, it pays the reward, saves, and has the tile replay the fight.
 */
#include "core/item_ids.hpp"
#include "core/number_text.hpp"
#include "events/event_panel.hpp"
#include "events/exchange.hpp"
#include "events/new_active_copy.hpp"
#include "events/rules/nihong.hpp"
#include "inventory/items.hpp"
#include "net/login_role.hpp"
#include "shell/admit.hpp"

namespace stillpeak {
namespace {

constexpr int kEnemyLevel = 10;
constexpr char kLevelRefusal[] = "120级开放泥洪岛";

// Gives the text of the first check that fails: level, then the notice's switch, then the season.
std::string_view EntryRefusal() {
  if (Player().lv < kNiHongLevel) return kLevelRefusal;
  if (Notice().niHongDao != 1) return "该活动副本暂未开放";
  return Notice().IsNiHongSeason(Now()) ? "" : "该活动副本已经结束";
}

// Sits on the island's tile and runs its panel.
class NiHongDao : public RaidScript {
 public:
  static NiHongDao& Get() { return *InRealmMenu("JapanCopy").Get<NiHongDao>(); }

  void OnStart() override {
    Find("Battle").OnClick([this] { Battle(); });
    Panel().Find("Attack").OnClick([this] { StartFight(); });
  }

  void OnShow() override { Start(NewActiveCopy::instance->GetNiHongBoss()); }

  // Despite the name this only keeps and draws the record; Battle is what shows the panel.
  void OpenPanel(NiHongBOSS mon) {
    monster = std::move(mon);
    GetBOSSNick();
  }

 private:
  static Node Panel() { return InRealmMenu("JapanCopyPanel"); }

  // The damage of all players.
  std::int64_t NewMethod() const { return NiHongDamageSum(*monster, Notice(), Rng()); }

  // Draws the present phase, and gives its enemy's name.
  std::string GetBOSSNick() {
    // The summed damage decides the phase, so the name, the bar and the introduction all come from
    // one RaidPhase.
    const RaidPhase phase = NiHongPhase(*monster, NewMethod(), Notice());
    DrawRaidPhase(Panel(), phase);
    Panel().Find("Title").SetText(Notice().NHTitle);
    Panel().Find("Introduce").SetText(NiHongIntroduction(phase, Notice()));
    DrawOwnState();
    return phase.name;
  }

  void DrawOwnState() const {
    const NiHongPlayer* own = FindEntry(monster->player, Myself().roleId);
    // A player without an entry has done no damage yet and sees 0. Whether today's fight is done
    // comes from the local list of days, not from the record.
    DrawRaidState(Panel(), Contains(Player().loger.activelist, Today()), "上次伤害", own ? own->Whit : 0);
    DrawItem(Panel().Find("Reward0"), item_id::kNiHongReward);
  }

  void Battle() {
    if (Refused(EntryRefusal())) return;
    // No download has arrived yet. This asks again and leaves the panel closed, so the player has
    // to press once more when the record is there.
    if (!monster) {
      ShowToast("正在获取战况，请稍后再试");
      Start(NewActiveCopy::instance->GetNiHongBoss());
    } else {
      // Redraws before showing, since the notice or the player's own state may have changed since
      // the download.
      GetBOSSNick();
      Panel().Show();
    }
  }

  // Reads the stored record without a check, relying on Battle, which shows the panel with this
  // button only when a record is present.
  void StartFight() {
    Panel().Hide();
    // The name is read back from the label that DrawRaidPhase filled, so the choice between boss
    // and minions follows the phase the player saw.
    monster->nick = Panel().Find("Nick").Text();
    monster->lv = kEnemyLevel;
    const bool boss = IsNiHongBoss(monster->nick);
    const FightScene scene{
        .monster = {.nick = monster->nick, .level = monster->lv, .maxHp = static_cast<float>(monster->maxhp)},
        .background = "UI/Map/NiHong",
        .fixedMonsterHp = boss ? "" : "5/5"};
    const std::int64_t allhit = Fight(scene, NiHongEnemy(*monster, Notice().NHbossNick, Rng()));
    NewActiveCopy::instance->Start(NewActiveCopy::instance->UpdateNiHongIE(allhit, boss));
  }

  std::optional<NiHongBOSS> monster;  // the latest download
};

const ScriptType<NiHongDao> kNiHongDao("NiHongDao");

// Gives the text that tells of the reward.
std::string PayReward(std::int64_t allhit, bool boss) {
  const NiHongReward reward = NiHongRewardFor(allhit, Player().maxExp);
  GiveItem(item_id::kNiHongReward, reward.items);
  // The text quotes what AddExp returns, not the amount passed in.
  const std::string exp = ConvertNum2(Player().AddExp(reward.exp));
  const std::string& minions = Notice().NHbossNick;
  // Both variants leave their orange tag open; the final text closes it after the experience. A
  // change to one must keep the other in step.
  const std::string deed = boss ? fmt::format("你对{}造成<color=orange>{}点伤害，获得经验*", minions, allhit)
                                : fmt::format("共计消灭{}只{}\n<color=orange>共获得经验*",
                                              allhit / kDamagePerNiHongMinion, minions);
  return fmt::format("\n战斗结束，{}{}</color>玩家输出越高获得的经验就越多\n<color=red>获得{}个{}</color>",
                     deed, exp, reward.items, ItemName(item_id::kNiHongReward));
}

}  // namespace

Task NewActiveCopy::GetNiHongBoss() {
  const EventLink link = NiHongLink();
  std::optional<Shared<NiHongBOSS>> shared = co_await Download<NiHongBOSS>(link);
  if (shared && Admit(!shared->record.erro, kUnderMaintenance)) {
    NiHongDao::Get().OpenPanel(std::move(shared->record));
  }
}

Task NewActiveCopy::UpdateNiHongIE(std::int64_t allhit, bool boss) {
  // Taken once, so the entry in the record and the mark in the player's list carry the same day
  // even if midnight passes during the upload.
  const std::string today = Today();
  // Both gates are checked before any traffic.
  if (!Admit(!Contains(Player().loger.activelist, today), kFoughtToday)) co_return;
  if (!Admit(Player().lv >= kNiHongLevel, kLevelRefusal)) co_return;

  const EventLink link = NiHongLink();
  // The captured references stay valid because the coroutine waits for Upload, which is the one to
  // call this.
  const Change<NiHongBOSS> enter = [&](NiHongBOSS& record) {
    UpdatePlayeyNiHong(Myself(), OwnEntry(record.player, Myself().roleId), allhit, today);
    return true;
  };
  const bool stored = co_await Upload(link, enter);
  // On a slow line a second fight can pass the gate before the first is stored.
  if (!stored || !Admit(AddOnce(Player().loger.activelist, today), kFoughtToday)) co_return;

  AddTo(Player().loger.NHCount, 1);
  const std::string winStr = PayReward(allhit, boss);
  ShowTip(winStr);
  SaveAndUpload();
  // Comes last: ShowLog calls UpdateExp, which should find the experience from PayReward already
  // added, and it closes the replay with the same text as the tip.
  NiHongDao::Get().ShowLog(winStr);
}

}  // namespace stillpeak
