/*
 * Opens the doors of the secret-realm menu and runs the duel against a given monster or the
 * player's heart demon. A door checks its conditions before it starts its event or shows its
 * panel. A duel is decided first; a won one is paid and saved at once, and then played back by a
 * coroutine.
 */
#include "combat/other_battle.hpp"

#include "combat/challenge.hpp"
#include "events/new_active_copy.hpp"
#include "net/login_role.hpp"
#include "progression/realm_panel.hpp"
#include "shell/admit.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

const ScriptType<OtherBattle> kOtherBattle("OtherBattle");

constexpr int kHeartDemonLevel = 399;
constexpr float kLeastDuelHp = 10'000;

Monster2 HeartDemonOf(const CopyPlayer& snapshot) {
  return {.nick = OtherBattle::kHeartDemon,
          .level = kHeartDemonLevel,
          .attack = snapshot.attack,
          .defence = snapshot.defence,
          .maxHp = snapshot.maxHp};
}

bool AdmitToEvent(int level, std::string_view name, int signIns, bool open) {
  // The && stops at the first refusal, so the level is settled before the sign-in days, and those
  // before the event's own switch.
  return Admit(Player().lv >= level, fmt::format("{}级开放{}", level, name)) &&
         Admit(Player().SignInDays() >= signIns, fmt::format("签到{}天可以参与", signIns)) &&
         Admit(open, "该活动正在维护中");
}

// Takes its arguments by value: the coroutine goes on after SetMonster has returned, when
// references to its locals would dangle.
Task ReplayWonDuel(FightLog log, std::string winStr, std::string prefix) {
  StartBattle2& battle = *StartBattle2::instance;
  co_await battle.Replay(std::move(log));
  battle.AddFightChat(winStr);
  battle.UpdateExp();
  battle.AddFightChat(fmt::format("挑战{}成功，正在打扫战场", prefix));
  co_await Seconds(1);
  battle.AddFightChat("战斗结束");
}

}  // namespace

void OtherBattle::OnStart() {
  Find("FengYunZB/Battle").OnClick([this] { EnterFengYun(); });
  Find("TheWorld/Battle").OnClick([this] { EnterWorldBoss(); });
  Find("PoMie/Battle").OnClick([this] { EnterPoMie(); });
  Find("ChineseZoo/Battle").OnClick([this] { EnterZodiac(); });
}

void OtherBattle::EnterFengYun() {
  if (!AdmitToEvent(190, "华山论剑", 11, Notice().openFYZB)) return;
  Start(NewActiveCopy::instance->GetFengYunZB(FengYunState::Head));
}

void OtherBattle::EnterWorldBoss() {
  if (HelloBmob2::IsEditorVersion()) {
    LoginRole& login = *LoginRole::instance;
    // The editor version sets its own clock, testNum1 hours into a fixed day, and opens the event;
    // the level and sign-in checks below still hold.
    login.nowtime = DateTime(2023, 11, 3).AddHours(HelloBmob2::instance->testNum1);
    if (login.notice) login.notice->openWorld = true;
  }
  if (!AdmitToEvent(300, "世界BOSS", 7, Notice().openWorld)) return;
  Start(NewActiveCopy::instance->GetWorldBoss());
  Find("TheWorldPanel/Attack").SetEnabled(true);
}

void OtherBattle::EnterPoMie() {
  if (!Admit(Player().lv >= 160, "160级开启破灭之劫")) return;
  StartBattle2::instance->mijingType = MiJingType::PoMie;
  StartBattle2::instance->curMapSTR = "PoMie";
  Start(LoginRole::instance->GetPoMieBoss(true));
  Find("PoMiePanel").Show();
  Find("PoMiePanel/MonsterList/WorldBOSS").Hide();
}

void OtherBattle::EnterZodiac() {
  if (!Admit(Player().lv >= 550, "550级开启十二神兽秘境")) return;
  StartBattle2::instance->mijingType = MiJingType::Zodiac;
  StartBattle2::instance->curMapSTR = "ShengXiao";
  Find("ChineseZooPanel").Show();
}

void OtherBattle::SetMonster(Monster2 m2, const std::string& btype) {
  StartBattle2& battle = *StartBattle2::instance;
  const bool heartDemon = btype == kHeartDemon;
  // For the heart demon m2 is ignored, and the opponent takes attack, defence and full HP from the
  // player's stored snapshot.
  const Monster2 monster = heartDemon ? HeartDemonOf(Player().cpp) : std::move(m2);
  battle.mijingType = MiJingType::HeartDemon;
  // Full HP of 9,999 ends here without a fight or a message; 10,000 fights.
  if (monster.maxHp < kLeastDuelHp) return;

  FightLog log = FightChallenge({.monster = monster, .kind = MiJingType::HeartDemon}, kDuelFight);
  if (!log.won) {
    ConcludeLostChallenge(std::move(log), monster);
    return;
  }

  // Paid and saved before the replay, so leaving during it does not cost the player the win.
  std::string winStr = PayChallengeExp(monster);
  if (heartDemon) {
    RoleJingJie::instance->Find("TuPo").Show();
    Player().SetXM(true);
  }
  SaveLocally();
  battle.PlayFight(
      ReplayWonDuel(std::move(log), std::move(winStr), heartDemon ? "<color=red>心魔</color>" : ""));
}

}  // namespace stillpeak
