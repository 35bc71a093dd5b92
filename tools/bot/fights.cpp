/*
 * Drives the fight pages: stages, quick fights, the two ladders, the tower and the zodiac beasts.
 * The routines press buttons and then read the player's record again to see what came of it. Most
 * loops keep the last value in before and stop when a round changes nothing, which is how a lost
 * fight or a refused press is noticed. OpenFightPage comes first, since the buttons belong to the
 * page it opens.
 */
#include "bot/routines.hpp"
#include "combat/rules/zodiac.hpp"

namespace stillpeak::bot {
namespace {

constexpr double kGlanceSeconds = 2;  // at a fight, before starting the next
// Indexed by the number of quick fights already taken: the first is free, and after the fifth
// there is no price and so no further fight.
constexpr int kQuickFightPrices[] = {0, 200'000, 500'000, 800'000, 1'000'000};
// A quick fight is taken when the purse holds this many times its price.
constexpr int kQuickFightReserve = 4;
constexpr int kTowerLevel = 100;
constexpr int kTowerSweepFloor = 10;

// The pointers to members let ClimbLadder serve both ladders, each with its own progress and sweep
// flag in the record.
struct Ladder {
  const char* tab;
  const char* page;
  int fromLevel;
  int PlayerCopy::*progress;
  int firstId;
  bool RiChang2::*unswept;
};

constexpr Ladder kLadders[] = {
    {"Copy", "SelectCopyMonster", 35, &PlayerCopy::copyLV, 1'000'001, &RiChang2::fuBen},
    {"BOSS", "SelectBOSSMonster", 50, &PlayerCopy::bossLV, 2'000'001, &RiChang2::boss},
};

void StartHangUpFight(Hands& hands) {
  OpenFightPage(hands, "OutFile");
  hands.Press("Fight/Start");
}

void ClimbLadder(Hands& hands, const Ladder& ladder) {
  // A reference into the record, so it shows the new progress after each fight.
  const int& progress = Me().*ladder.progress;
  const std::string page = fmt::format("Fight/{}/", ladder.page);
  for (int before = 0; before != progress;) {
    before = progress;
    OpenFightPage(hands, ladder.tab);
    // Progress is an id, and its distance from the first id gives the button: 1,000,004 presses
    // number 3, and from 1,000,007 on it stays at 6.
    hands.Press(page + fmt::format("SelectMonster{}/Battle", std::min(progress - ladder.firstId, 6)));
    hands.Wait(kGlanceSeconds);
  }
  // At the first id nothing is beaten yet, so there is nothing to sweep. The flag tells whether
  // the sweep is still to be had.
  if (progress == ladder.firstId || !(Me().loger.richang2.*ladder.unswept)) return;
  OpenFightPage(hands, ladder.tab);
  hands.Press(page + "FunctionButton/OneClear");
}

void ClimbTower(Hands& hands) {
  OpenFightPage(hands, "MiJing");
  hands.Press("Fight/MiJingPanel/LingShouTa/Battle");
  // The tower goes on without further presses. The wait comes before each comparison, so the climb
  // ends when a whole glance brings no new floor.
  for (int before = -1; before != Me().lingshouLV; hands.Wait(kGlanceSeconds)) before = Me().lingshouLV;
  hands.Leave("Fight/Fighting", "Exit");
  if (!Me().clearLST && Me().lingshouLV >= kTowerSweepFloor)
    hands.Press("Fight/MiJingPanel/LingShouTa/Clear");
}

std::optional<ZodiacBeast> NextBeast() {
  // Searches the highest open tier only, in order of index, and returns nothing when all its
  // beasts are beaten.
  for (ZodiacBeast beast{HighestOpenTier(Me()), 0}; beast.index < kZodiacBeasts; ++beast.index) {
    if (!IsBeaten(Me(), beast)) return beast;
  }
  return std::nullopt;
}

}  // namespace

void OpenFightPage(Hands& hands, const std::string& tab) {
  if (!hands.Shown("Fight")) hands.OpenTab("Fight");
  hands.Press("Fight/TopFunction/" + tab);
}

void PushStages(Hands& hands) {
  StartHangUpFight(hands);
  for (int before = 0; before != Me().normalLV && hands.Shown("Fight/Fighting/Next");) {
    before = Me().normalLV;
    hands.Press("Fight/Fighting/Next");
    // The question about automatic challenges does not come each time, so it is confirmed only
    // when it is there.
    if (hands.IsTold("是否开启自动挑战")) hands.Confirm();
    hands.Wait(kGlanceSeconds);
  }
}

void WatchFights(Hands& hands, double seconds) {
  StartHangUpFight(hands);
  hands.Wait(seconds);
}

void TakeQuickFights(Hands& hands) {
  const int& taken = Me().loger.quickFight;
  const auto affordable = [&] {
    // The count is checked first, which keeps the index inside the table. With one fight taken the
    // price is 200,000, so the purse must hold 800,000.
    return taken < std::ssize(kQuickFightPrices) &&
           Me().lingshi >= kQuickFightReserve * kQuickFightPrices[taken];
  };
  if (!affordable()) return;
  StartHangUpFight(hands);
  for (int before = -1; before != taken && affordable();) {
    before = taken;
    hands.PressAndConfirm("Fight/Fighting/QuickFight");
  }
}

void ClimbAndSweep(Hands& hands) {
  for (const Ladder& ladder : kLadders) {
    if (Me().lv >= ladder.fromLevel) ClimbLadder(hands, ladder);
  }
  if (Me().lv >= kTowerLevel) ClimbTower(hands);
}

void TameZodiac(Hands& hands) {
  const std::optional<ZodiacBeast> beast = NextBeast();
  if (!beast || Me().lv < beast->ChallengeLevel()) return;
  OpenFightPage(hands, "MiJing");
  hands.Press("Fight/MiJingPanel/ChineseZoo/Battle");
  hands.PressAndConfirm(fmt::format("Fight/MiJingPanel/ChineseZooPanel/Zoos/Zoo{}", beast->index));
  hands.Wait(kGlanceSeconds);
  hands.Leave("Fight/Fighting", "Exit");
  hands.Leave("Fight/MiJingPanel/ChineseZooPanel");
}

}  // namespace stillpeak::bot
