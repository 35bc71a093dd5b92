/*
 * Plays the Fight tab: ordinary stages, copies and bosses, fought one at a time, hung up or
 * challenged in a row. A fight is settled and paid when it starts, and its lines then appear in
 * the log as a replay. Tests therefore read progress and wins from the player at once, but wait
 * before they look for a line. dayHitCount, the count of wins, serves as the measure of whether
 * fights go on, and how fast.
 */
#include "combat/rules/stages.hpp"

#include "core/item_ids.hpp"
#include "inventory/knapsack.hpp"
#include "journeys/fight_journey.hpp"

namespace stillpeak {
namespace {

using testing::HasSubstr;
using testing::Not;

using StageJourney = FightJourney;

TEST_F(StageJourney, ANewcomerClearsStagesUntilOneIsLostAndFallsBack) {
  Play();
  Look("fight-home");
  Click("Fight/TopFunction/Help");
  Look("fight-help");
  Click("Fight/TopFunction/Normal");
  EXPECT_EQ(Text("Fight/NormalPanel/NormalItem0/Count"), "已通关0%");
  Look("fight-maps-new");
  Click("Fight/NormalPanel/NormalItem0");
  EXPECT_FALSE(Shown("Fight/SelectNormalMonster/SelectMonster1"));

  Press("SelectNormalMonster/SelectMonster0/Battle");
  EXPECT_EQ(Player().normalLV, kFirstStage + 1) << "paid before the replay";
  // No blow has been shown yet, although the win is already in the player's progress.
  EXPECT_THAT(FightLogText(), Not(HasSubstr("你使用")));
  WaitForLine("首胜");
  Look("fight-first");

  // The bound ends the loop if she should never lose; the assertion after it then fails instead of
  // the test hanging.
  for (int i = 0; i < 50 && Shown("Fight/Fighting/Next"); ++i) Press("Fighting/Next");
  ASSERT_FALSE(Shown("Fight/Fighting/Next"));
  const int reached = Player().normalLV;
  // Read after the loss and before the next fight. Once the line of defeat has appeared and the
  // pause is over, the following fight is won on the earlier stage, which adds exactly one.
  const int wins = Player().dayHitCount;
  WaitForLine(" 击败");
  Wait(2.1);
  EXPECT_EQ(Player().dayHitCount, wins + 1) << "back on the hang-up stage";

  Restart();
  EXPECT_EQ(Player().normalLV, reached);
}

TEST_F(StageJourney, FightsGoOnBehindOtherTabsOnlyWhenHungUp) {
  Play(88);
  Press("Start");
  Wait(12);
  Dismiss();
  Look("fight-running");
  Click("Fight/Fighting/MonsterAtt");
  EXPECT_THAT(Text("Fight/Fighting/ViewMonsterAtt/Text"), HasSubstr("怪物攻击："));
  Look("fight-attributes");
  Click("Fight/Fighting/ViewMonsterAtt/Close");

  // Thirty seconds are enough for several fights, so an unchanged count means that the chain
  // stands still. Dismiss clears what the wins have put on the screen.
  const auto fightsOn = [&] {
    const int wins = Player().dayHitCount;
    Wait(30);
    Dismiss();
    return Player().dayHitCount > wins;
  };
  Click("Fight/Fighting/Bag");
  Look("fight-bag");
  EXPECT_TRUE(fightsOn());
  Click("Bag/Close");
  // With this set, another tab does not stop the fights.
  Click("Fight/Fighting/HangUp");
  Click("DownFunction/Bag");
  EXPECT_TRUE(fightsOn());
  Click("DownFunction/Fight");
  Click("Fight/Fighting/MonsterAtt");
  Click("Fight/Fighting/ViewMonsterAtt/Close");

  // The same detour as before, but the return to the Fight tab has ended the hanging up, so this
  // time the fights pause until Resume.
  Click("DownFunction/Role");
  Click("DownFunction/Fight");
  EXPECT_FALSE(fightsOn());
  Look("fight-paused");
  Press("Fighting/Resume");
  EXPECT_TRUE(fightsOn());
  Click("Fight/Fighting/Exit");
  EXPECT_FALSE(fightsOn());
  Look("fight-home-later");
}

// A newcomer hung up on a cleared stage far above her: her blows do 51 each, so a fight lasts about 406,000
// rounds there, and where the monster has so much HP that 51 cannot change it, would last for ever.
TEST_F(StageJourney, AWeakPlayerStillWinsOnTheHangUpStageFightAfterFight) {
  // The first stage needs the long fight cut short in the log; on the second the blows change
  // nothing, and the win has to come without that line.
  for (const auto& [device, stage] : {std::pair{"long", kFirstStage + 299}, {"absorb", kFirstStage + 665}}) {
    UseDevice(device);
    Play(1, [stage](PlayerCopy& player, Bag&) {
      player.autoMapBattle = stage;
      // One past the hang-up stage, so that this stage counts as cleared.
      player.normalLV = stage + 1;
    });
    Press("Start");
    bool shortened = false;
    for (int fight = 0; fight < 3; ++fight) {
      const int wins = Player().dayHitCount;
      // Gives each fight at most two minutes, so a fight that never ends is reported as a missing
      // win.
      for (int second = 0; second < 120 && Player().dayHitCount == wins; ++second) {
        Wait(1);
        if (!shortened && Contains(FightLogText(), "回合从略")) {
          shortened = true;
          Look("fight-long");
        }
      }
      EXPECT_EQ(Player().dayHitCount, wins + 1) << device << " fight " << fight;
      Dismiss();
    }
    EXPECT_THAT(FightLogText(), HasSubstr("你战胜了"));
    EXPECT_THAT(FightLogText(), Not(HasSubstr(" 击败")));
    EXPECT_EQ(shortened, stage == kFirstStage + 299) << device;
  }
}

TEST_F(StageJourney, ASecondStartReplacesTheFirstChain) {
  Play(90, Overpower);
  // Three starts in a row, each from the stage list and each while the chain before it still runs.
  for (int start = 0; start < 3; ++start) {
    Click("Fight/TopFunction/Normal");
    Look("fight-maps");
    Click("Fight/NormalPanel/FunctionButton/Newest");
    Look("fight-stages");
    // Rows are numbered from 0, so the newest of the stages reached is one less than their number.
    Press(fmt::format("SelectNormalMonster/SelectMonster{}/Battle",
                      MapProgress(Player().normalLV).stagesReached - 1));
  }
  const int wins = Player().dayHitCount;
  // Ten wins in 25 seconds are 2.5 seconds a fight, half a second for the blow and two for the
  // pause. Chains left over from the earlier starts would add their own wins and push the count
  // above 10.
  Wait(25);
  EXPECT_EQ(Player().dayHitCount - wins, 10) << "one blow and two seconds a fight";
}

TEST_F(StageJourney, TheAutoChallengeIsQuietBoundedAndPutsSavingBack) {
  Play(90, [](PlayerCopy& player, Bag& bag) {
    Overpower(player, bag);
    player.loger.goldCard = 5;
  });
  Press("Start");
  Press("Fighting/Next");
  Press("Fighting/Next");
  Click("Fight/Fighting/Next");
  while (!Tips().empty() && !Contains(Tips().back(), "是否开启自动挑战")) Sure();
  // Read before the offer is accepted, because the whole challenge is over when Accept returns.
  const int before = Player().normalLV;
  Accept("是否开启自动挑战");

  // Exactly one tip: the many wins must not leave tips of their own.
  EXPECT_THAT(Tips(), testing::ElementsAre(HasSubstr("自动挑战完毕")));
  EXPECT_GT(Player().normalLV, before + 10);
  EXPECT_LE(Player().normalLV, before + 1000);
  // Saving is off during the challenge; if it stayed off, later changes to the bag would be lost.
  EXPECT_TRUE(Knapsack2::instance->save);
}

TEST_F(StageJourney, KindsOfFightOpenByLevel) {
  // One level below the lowest of the three limits, so each of them refuses her, while ordinary
  // stages stay open.
  Play(34);
  for (const auto& [tab, tip] :
       {std::pair{"Copy", "35级开放副本"}, {"BOSS", "50级开放BOSS"}, {"MiJing", "100级开放秘境"}}) {
    Click(std::string("Fight/TopFunction/") + tab);
    ExpectTip(tip);
  }
  Click("Fight/Start");
  EXPECT_TRUE(Shown("Fight/Fighting/Next"));
}

TEST_F(StageJourney, CopiesAreChallengedThenSweptOnceADay) {
  Play(99, [](PlayerCopy& player, Bag& bag) {
    Overpower(player, bag);
    // Row 6 is the copy to be challenged next, and the rows before it are already won and can be
    // swept.
    player.copyLV = kFirstCopy + 7;
  });
  Click("Fight/TopFunction/Copy");
  Press("SelectCopyMonster/SelectMonster6/Battle");
  EXPECT_FALSE(Shown("Fight/Fighting/Next"));
  Wait(0.6);
  ExpectTip("级副本成功");
  EXPECT_EQ(Player().copyLV, kFirstCopy + 8);

  Press("SelectCopyMonster/SelectMonster5/Battle");
  EXPECT_EQ(Text("Fight/SelectCopyMonster/SelectMonster5/Battle"), "已扫荡");
  Wait(5);
  Look("fight-copies");
  Press("SelectCopyMonster/FunctionButton/OneClear");
  EXPECT_EQ(Player().loger.clearCopy.size(), 6u);

  // A second sweep on the same day must find nothing and leave the coins alone.
  const std::int64_t coins = Player().lingshi;
  Click("Fight/SelectCopyMonster/FunctionButton/OneClear");
  ExpectTip("没有可扫荡的副本");
  EXPECT_EQ(Player().lingshi, coins);
  EXPECT_EQ(LiveBag().CountOf(item_id::kStarlightStone), 1) << "the daily task pays once";
}

TEST_F(StageJourney, AVeteransBossFallsWithoutAReplay) {
  Play(99, [](PlayerCopy& player, Bag& bag) {
    Overpower(player, bag);
    // The number of entries makes the veteran, so twenty equal dates will do.
    player.signlist.assign(20, "2025/01/01");
  });
  Click("Fight/TopFunction/BOSS");
  Click("Fight/SelectBOSSMonster/SelectMonster0/Battle");
  ExpectTip("级BOSS成功");
  Wait(5);
  // Even after five seconds no blow is in the log, where a newcomer's replay would have shown
  // some.
  EXPECT_THAT(FightLogText(), Not(HasSubstr("你使用")));
  EXPECT_GT(LiveBag().CountOf(item_id::kArtifactMaterial), 0);
  Look("fight-bosses");
}

TEST_F(StageJourney, AFinishedLadderStaysFinishedAfterASweep) {
  Play(99, [](PlayerCopy& player, Bag&) {
    player.bossLV = kFirstBoss + 500;
    // The highest n for which 5n + 14 does not pass kLastStage, which is the end of the ladder.
    // The sweep of row 0 below must not move her back from it.
    player.copyLV = (kLastStage - 14) / 5;
  });
  Click("Fight/TopFunction/Copy");
  Press("SelectCopyMonster/SelectMonster0/Battle");
  Click("Fight/SelectCopyMonster/SelectMonster6/Battle");
  ExpectTip("副本已经通关");
}

TEST_F(StageJourney, AStageBeyondTheOpenRowsGivesATipUntilBossesOpenIt) {
  // The first stage after the rows that her bossLV opens, so her own progress is ahead of what may
  // be entered.
  Play(99, [](PlayerCopy& player, Bag&) { player.normalLV = kFirstStage + OpenMonsterRows(player.bossLV); });
  Click("Fight/TopFunction/Normal");
  Click("Fight/NormalPanel/NormalItem11");
  ExpectTip("尚未开启");

  // Only the boss progress changes; the same map item then opens.
  Run([] { Player().bossLV = kFirstBoss + 170; });
  Restart();
  ClearScreen();
  Click("Fight/TopFunction/Normal");
  Click("Fight/NormalPanel/NormalItem11");
  EXPECT_TRUE(Shown("Fight/SelectNormalMonster/SelectMonster0/Battle"));
}

}  // namespace
}  // namespace stillpeak
