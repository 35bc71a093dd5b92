// The fights of the monster rows. Only a sweep pays; a plain fight shows whether one would be won.
#include "activities/rules/sign_in.hpp"
#include "combat/rules/fight.hpp"
#include "combat/start_battle.hpp"
#include "core/number_text.hpp"
#include "events/pomie_panel.hpp"
#include "net/login_role.hpp"
#include "shell/admit.hpp"

namespace stillpeak {

void DaPoMie::PressAttack(int index) {
  // A round equal to the threshold still fights at once; only a larger one asks first.
  if (Player().pp.round <= KillsBeforeQuestion(pb.score)) return StartFight(index, false);
  Confirm("本阶段已经击败100个怪物，可以进入下一阶段，是否继续挑战当前阶段",
          [this, index] { StartFight(index, false); });
}

void DaPoMie::PressSweep(int index) {
  if (Player().pp.round < kWeeklyKills) return StartFight(index, true);
  const bool newWeekWaits = Now().DayOfWeek() == Weekday::Monday && !HasSignedIn(Player(), Now());
  ShowTip(newWeekWaits ? "需要每周一签到之后才能重置本活动的次数"
                       : "你在本次破灭活动中已经击败了300个怪物\n无法继续战斗");
}

void DaPoMie::StartFight(int index, bool clear) {
  // The buttons of all slots are bound, so a press may come from one past the end of the list.
  if (index >= std::ssize(monsterlist)) return;
  // This is a copy, so a later LoadList cannot change the monster that a pending sweep is about.
  monster = monsterlist[index];
  StartBattle2::instance->OpenFight({.monster = monster,
                                     .kind = MiJingType::PoMie,
                                     .background = "UI/Map/PoMiem",
                                     .keepsMenuInView = clear});
  // The outcome is settled here; Win only replays the log.
  FightLog log = ResolveFight(Player(), monster, Player().skilllist, kPoMieFight, Now());
  beaten_ = log.won;
  if (!clear) {
    Win(std::move(log));
  } else if (Admit(beaten_, "需要战胜当前怪物才可以扫荡")) {
    OfferSweep();
  }
}

// Runs for lost fights too: the closing line then stays the defeat line and no level is noted.
void DaPoMie::Win(FightLog log) {
  std::string closing = DefeatLine(monster.level, monster.nick);
  if (log.won) {
    NewMethod2();
    closing =
        fmt::format("你战胜了{} 可以开始扫荡\n<color=blue>扫荡预计可获得{}经验、{}战功</color>", monster.nick,
                    ConvertNum2(Player().moreExp * static_cast<float>(monster.exp)), monster.lingshi);
  }
  SaveAndUpload();
  StartBattle2& battle = *StartBattle2::instance;
  battle.PlayFight(battle.Replay(std::move(log), {closing}));
}

void DaPoMie::OfferSweep() {
  // The count is fixed when the question is asked, and the same number is swept on consent.
  const int kills = SweepSize(Player().pp);
  Confirm(fmt::format("是否扫荡{}次<color=purple>{}</color>\n预计获得<color=green>{}</color>战功\n"
                      "<color=red>每周可扫荡300次，周一至周四签到会重置为300次</color>",
                      kills, monster.nick, SaturatingMul(monster.lingshi, kills)),
          [this, kills] { Sweep(kills); });
}

void DaPoMie::Sweep(int kills) {
  At("Fight/Fighting").Hide();
  // Taking the flag uses up the win, even if the next check refuses, so each sweep needs a newly
  // won fight.
  if (!Admit(std::exchange(beaten_, false), "参数异常10")) return;
  if (!Admit(Player().pp.round < kWeeklyKills, "参数异常11")) return;

  const int merit = CreditSweep(Player(), monster, kills);
  // Multiplied as floats, so that the product cannot overflow an integer: 300 kills at 20 each ask
  // AddExp for 6000.
  const float exp = Player().AddExp(ToInt64(static_cast<float>(kills) * static_cast<float>(monster.exp)));
  ShowTip(fmt::format("扫荡{} 完毕，获得战功*{}，经验*{}", monster.nick,
                      ConvertNum2(static_cast<float>(merit)), ConvertNum2(exp)));
  NewMethod2();
  // The upload copies Player().pp, so the sweep has to be credited before this.
  LoginRole::instance->UpdatePoMie(true);
  RefreshTopBar();
  SaveAndUpload();
}

void DaPoMie::NewMethod2() {
  // LastBeatenLevel may give null; then nothing is noted.
  if (int* lastBeaten = LastBeatenLevel(Player().loger, mpart)) *lastBeaten = monster.level;
}

}  // namespace stillpeak
