/*
 * Shows the PoMie boss and lets the player fight it. The boss's name and health come from DaPoMie,
 * while the player's Dhit serves both as the day's gate and as the experience paid. StartFight
 * opens the scene, computes the fight, and leaves rewards, saving, upload and replay to Win.
 * Nothing on this path waits, so the replay follows in the same call that opened the fight.
 */
#include "combat/payouts.hpp"
#include "core/item_ids.hpp"
#include "core/number_text.hpp"
#include "events/event_panel.hpp"
#include "events/pomie_panel.hpp"
#include "inventory/items.hpp"
#include "net/login_role.hpp"
#include "shell/admit.hpp"

namespace stillpeak {
namespace {

// The page of the PoMie boss, whom each player may attack once a day.
class PoMieScript : public Script {
 public:
  void OnStart() override {
    Find("Attack").OnClick([this] { StartFight(); });
  }

  void OnShow() override {
    StartBattle2::instance->mijingType = MiJingType::PoMieBoss;
    const DaPoMie& event = DaPoMie::Get();
    const std::int64_t left = event.GetBOSSHP();
    // This page has no minion phase, so the boss look is fixed. With 30 of 120 health left, the
    // figure reads 30/120.
    DrawRaidPhase(node(), {.boss = true,
                           .name = event.GetBOSSNick(),
                           .fill = ShareOf(left, event.GetBOSSHp()),
                           .figure = fmt::format("{}/{}", left, event.GetBOSSHp())});
    DrawOwnState();
  }

 private:
  void DrawOwnState() const {
    // The gate looks at the day's Dhit, but the damage shown is pp.Whit, which the label calls
    // this week's.
    DrawRaidState(node(), Player().loger.Dhit != 0, "本周伤害", Player().pp.Whit);
    DrawItem(Find("Reward0"), item_id::kHiddenWeaponMaterial, PoMieBossReward(Player()));
  }

  void StartFight() const {
    if (!Admit(Player().loger.Dhit == 0, "你已经负伤，需要休整，请明日再来吧")) return;
    const WorldBOSSMonster monster = PoMieBoss(DaPoMie::Get().GetBOSSNick(), DaPoMie::Get().GetBOSSHp());
    StartBattle2::instance->OpenFight({.monster = {.nick = monster.nick,
                                                   .level = monster.level,
                                                   .maxHp = static_cast<float>(monster.maxHp)},
                                       .kind = MiJingType::PoMieBoss,
                                       .background = "UI/Map/PoMieBOSS"});
    FightLog log = FightPoMieBoss(Player(), monster, Rng());
    FinishDailyTask(Player().loger.richang2.shiJie, "世界BSOS");
    // Win reads Dhit and has to come after FightPoMieBoss, which is handed the player.
    Win(std::move(log));
    // Redrawn last, so that the state and damage reflect the fight.
    DrawOwnState();
  }

  // The reward does not wait for the upload: damage that fails to be stored goes out with the next one.
  static void Win(FightLog log) {
    std::string closing = "我一定会回来的！";
    // A player who does not win gets experience equal to Dhit. A win replaces that with a fixed
    // closing line; the material below is given in both cases.
    if (!log.won) {
      closing = fmt::format(
          "\n战斗结束，你从战场上替换下来进行休整\n<color=blue>共获得经验*{}</color>玩家输出越高获得的经验就越多",
          ConvertNum2(Player().AddExp(Player().loger.Dhit)));
    }
    const int count = PoMieBossReward(Player());
    GiveItem(item_id::kHiddenWeaponMaterial, count);
    closing +=
        fmt::format("\n<color=red>获得{}个{}</color>", count, ItemName(item_id::kHiddenWeaponMaterial));
    ShowTip(closing);
    // The reward is saved before the damage upload starts, so it is kept whatever becomes of that
    // request.
    SaveAndUpload();
    LoginRole::instance->UpdatePoMie(false);
    StartBattle2& battle = *StartBattle2::instance;
    battle.UpdateExp();
    // The log is moved away here, so its won flag had to be read earlier.
    battle.PlayFight(battle.Replay(std::move(log), {closing}));
  }
};

const ScriptType<PoMieScript> kPoMieScript("PoMieScript");

}  // namespace
}  // namespace stillpeak
