// The four online events, played alone on the built-in server.

#include "bot/routines.hpp"
#include "combat/rules/fight.hpp"
#include "core/new_day.hpp"
#include "core/text.hpp"
#include "events/rules/fengyun.hpp"
#include "events/rules/nihong.hpp"
#include "events/rules/pomie.hpp"

namespace stillpeak::bot {
namespace {

constexpr double kWatchSeconds = 4;
constexpr char kPoMieBoss[] = "PoMiePanel/MonsterList/WorldBOSS";
constexpr const char* kPoMieTabs[] = {"PartA", "PartB", "PartC"};

// Both conditions must hold: the level and the number of days signed in.
struct Gate {
  bool IsOpen() const { return Me().lv >= level && Me().SignInDays() >= signIns; }

  int level;
  int signIns;
};

constexpr Gate kFengYunGate{190, 11};
constexpr Gate kWorldBossGate{300, 7};

std::string InMenu(std::string_view path) {
  return fmt::format("Fight/MiJingPanel/{}", path);
}

void Enter(Hands& hands, const std::string& tile) {
  OpenFightPage(hands, "MiJing");
  hands.Press(InMenu(tile + "/Battle"));
}

// Waits while the fight plays, then leaves the fight view by its Exit button. The event's own
// panel is left to the caller.
void Attack(Hands& hands, const std::string& panel) {
  hands.Press(InMenu(panel + "/Attack"));
  hands.Wait(kWatchSeconds);
  hands.Leave("Fight/Fighting", "Exit");
}

// The row that a few trial fights would show to be the last one won.
std::optional<int> StrongestBeatable(PoMieList list, DateTime now) {
  // The trials run on a copy, so what they change stays out of the player's own record.
  PlayerCopy trial = Me();
  std::optional<int> strongest;
  for (int row = 0; Monster2 monster : LoadPoMieList(list, Tables())) {
    // The first loss ends the search, which takes the rows to be in order of strength. If row 0 is
    // lost, the result stays empty.
    if (!ResolveFight(trial, monster, trial.skilllist, kPoMieFight, now).won) break;
    strongest = row++;
  }
  return strongest;
}

void SweepPoMie(Hands& hands) {
  const std::string content = InMenu("PoMiePanel/MonsterList/Viewport/Content");
  // The start value of -1 lets the first pass run. After that a sweep that leaves the count
  // unchanged ends the loop, so a refused press cannot repeat for ever.
  for (int before = -1; before != Me().pp.round && Me().pp.round < kWeeklyKills;) {
    before = Me().pp.round;
    // The kills made so far choose the list: a count below kKillsPerSweep gives 0, the tab PartA.
    // The number also indexes kPoMieTabs, so kWeeklyKills must not exceed three sweeps.
    const int list = before / kKillsPerSweep;
    const std::optional<int> row = StrongestBeatable(static_cast<PoMieList>(list), hands.Clock());
    if (!row) return;
    hands.Press(fmt::format("{}/Next/{}", content, kPoMieTabs[list]));
    hands.PressAndConfirm(fmt::format("{}/Monster_{}/AttackDouble", content, *row));
  }
}

void ClaimMeritBoxes(Hands& hands) {
  // The button of each box is pressed with no test here of whether the box is due.
  hands.Press(InMenu("PoMiePanel/Box"));
  for (const MeritBox& box : kMeritBoxes)
    hands.Press(InMenu(fmt::format("PoMiePanel/BoxPanle/{}/Other", box.state)));
  hands.Leave(InMenu("PoMiePanel/BoxPanle"));
}

void JoinPoMie(Hands& hands) {
  // Both answers are taken before entering, so the boxes are still claimed when the sweeps below
  // reach the weekly count.
  const bool sweeps = Me().pp.round < kWeeklyKills;
  const bool boss = IsPoMieWeekend(hands.Clock()) && Me().loger.Dhit == 0;
  if (Me().lv < kPoMieLevel || !(sweeps || boss)) return;
  Enter(hands, "PoMie");
  if (sweeps) {
    SweepPoMie(hands);
    ClaimMeritBoxes(hands);
  }
  if (boss) {
    hands.Press(InMenu("PoMiePanel/MonsterList/Viewport/Content/Next/PartD"));
    // The boss panel may fail to open, and the attack button is inside it.
    if (hands.Shown(InMenu(kPoMieBoss))) Attack(hands, kPoMieBoss);
    hands.Leave(InMenu(kPoMieBoss));
  }
  hands.Leave(InMenu("PoMiePanel"));
}

void JoinNiHong(Hands& hands) {
  // Today's key in the list marks the event as done, which limits it to one fight a day.
  if (Me().lv < kNiHongLevel || Contains(Me().loger.activelist, hands.Clock().DayKey())) return;
  Enter(hands, "JapanCopy");
  Attack(hands, "JapanCopyPanel");
}

// Signs up in the morning; the evening's look at the panel sets the battle off.
void JoinFengYun(Hands& hands) {
  if (!kFengYunGate.IsOpen()) return;
  Enter(hands, "FengYunZB");
  // From kBattleHour on nothing is pressed, as opening the panel is enough.
  if (hands.Clock().Hour() < kBattleHour) hands.Press(InMenu("FengYunZBPanel/Sign"));
  hands.Leave(InMenu("FengYunZBPanel"));
}

void JoinWorldBoss(Hands& hands) {
  // The world boss keeps its day keys in a list of its own, used in the same way.
  if (!kWorldBossGate.IsOpen() || Contains(Me().loger.wblist, hands.Clock().DayKey())) return;
  Enter(hands, "TheWorld");
  Attack(hands, "TheWorldPanel");
  hands.Leave(InMenu("TheWorldPanel"));
}

}  // namespace

void JoinEvents(Hands& hands) {
  JoinNiHong(hands);
  JoinPoMie(hands);
  JoinFengYun(hands);
  JoinWorldBoss(hands);
}

}  // namespace stillpeak::bot
