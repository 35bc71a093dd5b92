/*
 * Checks the shared fight resolver: damage per blow, the special skills, the differences between
 * kinds of fight, and how very long fights end and are logged. The fixture's player and monster
 * trade plain blows of 100 and 10, so each test changes a few fields and can work out the result
 * by hand. A fight writes health and best hits back to the player, so tests with several fights
 * also carry that state along.
 */
#include "combat/rules/fight.hpp"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "core/item_ids.hpp"

namespace stillpeak {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Plain damage is attack minus defence: 110 - 10 = 100 for the player and 30 - 20 = 10 for the
// monster. The expected figures below start from these two.
class FightTest : public testing::Test {
 protected:
  FightTest() {
    player.attackAtt = 110;
    player.defenceAtt = 20;
    player.maxHpAtt = 1000;
    player.reduceHit = 0;
  }

  // Filling the whole bar makes the first blow use the skill, whichever slot comes first.
  void UseOnly(const char* skill, int level) { player.skilllist.fill({skill, level}); }

  FightLog Fight(const FightOptions& options = kStageFight) {
    return ResolveFight(player, monster, player.skilllist, options, DateTime(2024, 2, 5, 9, 7));
  }

  // mHit is the health left after a blow, so the difference from maxHp is the damage of the first
  // one. The whole fight is run for it.
  float FirstDamage(const FightOptions& options = kStageFight) {
    return monster.maxHp - Fight(options).hitlist.front().mHit;
  }

  PlayerCopy player;
  Monster2 monster{.nick = "狼", .level = 10, .attack = 30, .defence = 10, .maxHp = 10'000};
};

TEST_F(FightTest, LogsEachRoundAndLeavesTheKillingBlowUnanswered) {
  monster.maxHp = 150;
  player.reduceHit = 0.5f;
  const FightLog log = Fight();

  EXPECT_TRUE(log.won);
  ASSERT_EQ(log.hitlist.size(), 2u);
  EXPECT_EQ(log.hitlist[0].mContent,
            "[0]你使用<color=blue>普通攻击</color>对狼造成了<color=red>100</color>点伤害");
  EXPECT_EQ(log.hitlist[0].pContent, "[0]狼对你造成了<color=green>5</color>点伤害");
  // The blow of 10 is halved by reduceHit, so 1000 falls to 995 and stays there, because the
  // killing blow gets no answer.
  EXPECT_EQ(log.hitlist[0].pHit, 995);
  EXPECT_EQ(log.hitlist[1].mHit, -50);
  EXPECT_EQ(log.hitlist[1].pContent, "1");
  EXPECT_EQ(player.hp, 995);
}

TEST_F(FightTest, SkillsScaleWithTheirOwnExtraLevels) {
  player.skillMoreLv = {4, 0, 2};
  player.moreSkill = 2;
  player.finalHitAtt = 1.5f;

  UseOnly(item_id::kSwordArt, 3);
  // Level factor 1.5, moreSkill 2 and final factor 1.5 turn 100 into 450.
  EXPECT_NEAR(FirstDamage(), 100 * 1.5 * 2 * 1.5, 0.01);
  EXPECT_THAT(Fight().hitlist[0].mContent, HasSubstr("龙吟剑法"));

  UseOnly(item_id::kHeavensWrath, 2);
  // The skill adds flat amounts to the plain 100 and takes the final factor, but moreSkill does
  // not double it: 2500 * 1.5 = 3750.
  EXPECT_NEAR(FirstDamage(), (100 + 400 + 2000) * 1.5, 0.01);

  UseOnly(item_id::kGrowingCourage, 10);
  EXPECT_NEAR(FirstDamage(), 100 * 1.05 * 2 * 1.5, 0.01);
}

TEST_F(FightTest, GrowingCourageRisesOnceTheMonsterIsDownToSixtyPercent) {
  monster.maxHp = 1000;
  // The fifth slot is used in the fifth round, just after four plain blows have brought 1000 down
  // to 600. That is exactly 60%, so the border itself counts: the blow deals 100 * (0.61 + 1.05) =
  // 166.
  player.skilllist[4] = {item_id::kGrowingCourage, 100};
  const FightLog log = Fight();

  EXPECT_EQ(log.hitlist[3].mHit, 600);
  EXPECT_NEAR(600 - log.hitlist[4].mHit, 100 * (0.01 * 0.61 * 100 + 1.05), 0.01);
  EXPECT_EQ(player.loger.bossHit, 100) << "its blows never count as the best hit";
}

TEST_F(FightTest, HeavensWrathTakesTheFinalFactorOnlyOnStagesUpToLevel2000) {
  UseOnly(item_id::kHeavensWrath, 0);
  player.finalHitAtt = 2;
  player.ss.shenLongBaiWei = 1;

  monster.level = 2000;
  EXPECT_NEAR(FirstDamage(), 4400, 0.01);
  EXPECT_THAT(Fight().hitlist[0].mContent, Not(HasSubstr("极·")));
  // The factor of 2 is set, yet these fights show 2200 where the stage fight shows 4400. Level
  // 2001 loses it in the same way.
  for (const FightOptions& options : {kDuelFight, kZodiacFight, kTowerFight, kPoMieFight}) {
    EXPECT_NEAR(FirstDamage(options), 2200, 0.01);
  }
  monster.level = 2001;
  EXPECT_NEAR(FirstDamage(), 2200, 0.01);
}

TEST_F(FightTest, TrueDamageIsAddedAfterTheFinalFactor) {
  monster.defence = 500;
  player.finalHitAtt = 2;
  player.ss.shenLongBaiWei = 1;
  player.pet.trueHit = 7;

  // Defence exceeds attack, so the plain blow falls to 1 and is doubled to 2. The 330, three times
  // the attack, and the pet's 7 come on top without doubling. The PoMie fight leaves both
  // additions out.
  EXPECT_EQ(FirstDamage(), 2 + 330 + 7);
  EXPECT_THAT(Fight().hitlist[0].mContent, HasSubstr("极·"));
  EXPECT_EQ(FirstDamage(kPoMieFight), 2);
  EXPECT_THAT(Fight(kPoMieFight).hitlist[0].pContent, testing::StartsWith("[1]"));
}

TEST_F(FightTest, AbsoluteDefenceAndBestHitFollowTheKindOfFight) {
  struct Case {
    FightOptions options;
    bool blocks;
    float stageBest;
    float towerBest;
  };
  // The tower case must stay last, since the check after the loop reads the text it left in loger.
  for (const Case& kind : {Case{kStageFight, true, 100, 0}, Case{kDuelFight, false, 0, 0},
                           Case{kZodiacFight, false, 100, 0}, Case{kTowerFight, true, 0, 100}}) {
    player.loger = {};
    player.jdfy = 5;
    const FightLog log = Fight(kind.options);
    // With jdfy at 5 the fifth round is the special one, and entries 3 and 4 enclose it. It costs
    // 666 where the rule applies and the usual 10 elsewhere.
    EXPECT_EQ(log.hitlist[3].pHit - log.hitlist[4].pHit, kind.blocks ? 666 : 10);
    EXPECT_EQ(player.loger.bossHit, kind.stageBest);
    EXPECT_EQ(player.loger.lstHit, kind.towerBest);
  }
  EXPECT_THAT(player.loger.lststr, testing::EndsWith("点伤害2024/02/05/09:07:00"));
}

TEST_F(FightTest, AProtectedPlayerFightsOnBelowZero) {
  // The first answer deals 2000 - 20 = 1980, more than the player's whole 1000.
  monster.attack = 2000;
  EXPECT_FALSE(Fight().won);

  FightOptions options = kStageFight;
  options.cannotLose = true;
  EXPECT_TRUE(Fight(options).won);
  EXPECT_LT(player.hp, 0);
}

TEST_F(FightTest, AFightThatCannotEndIsLostAndOddSavesDoNotCrashIt) {
  // At 1e20 neighbouring floats lie so far apart that subtracting these blows changes nothing, so
  // neither side can fall. A jdfy of 0 must not be used as a divisor.
  monster.maxHp = 1e20f;
  player.maxHpAtt = 1e20f;
  player.jdfy = 0;
  UseOnly(item_id::kSwordArt, 5000);
  const FightLog log = Fight();

  EXPECT_FALSE(log.won);
  EXPECT_EQ(log.rounds, kEndlessRounds);
  EXPECT_EQ(std::ssize(log.hitlist), 2 * kKeptRounds + 1);
  EXPECT_EQ(log.hitlist.back().pContent, "1");
}

TEST_F(FightTest, AProtectedFightIsWonHoweverLongAndKeepsOnlyBothEndsOfItsLog) {
  FightOptions options = kStageFight;
  options.cannotLose = true;
  // Defence above attack leaves 1 damage per blow, so the health equals the number of rounds:
  // 300'000. Of these the log keeps 50 at each end, with one entry for the 299'900 between.
  monster.defence = 1000;
  monster.maxHp = 3 * kEndlessRounds;
  const FightLog log = Fight(options);

  EXPECT_TRUE(log.won);
  EXPECT_EQ(log.rounds, 3 * kEndlessRounds);
  ASSERT_EQ(std::ssize(log.hitlist), 2 * kKeptRounds + 1);
  EXPECT_THAT(log.hitlist[kKeptRounds - 1].mContent, testing::StartsWith("[49]"));
  const HitData& gap = log.hitlist[kKeptRounds];
  EXPECT_THAT(gap.mContent, AllOf(HasSubstr("300000回合"), HasSubstr("中间299900回合")));
  EXPECT_EQ(gap.pContent, HitData::kNoCounter);
  // The gap entry gives the monster's health at the end of the skipped part: 300'000 - 299'950 =
  // 50.
  EXPECT_EQ(gap.mHit, kKeptRounds);
  const HitData& tail = log.hitlist[kKeptRounds + 1];
  EXPECT_THAT(tail.mContent, testing::StartsWith("[299950]"));
  EXPECT_EQ(tail.pContent, "[299950]狼对你造成了<color=green>10</color>点伤害");
  float hp = player.maxHpAtt;
  // The loss is repeated round by round in float, because a single product could round differently
  // from the many small steps.
  for (int round = 0; round <= 299'950; ++round) hp -= (round + 1) % player.jdfy == 0 ? 666 : 10;
  EXPECT_EQ(tail.pHit, hp) << "the last rounds go on from where the middle left off";
  EXPECT_EQ(log.hitlist.back().mHit, 0);
  EXPECT_EQ(log.hitlist.back().pContent, HitData::kNoCounter);
}

TEST_F(FightTest, AProtectedFightWhoseBlowsNoLongerTellIsWonAfterATurnOfTheBar) {
  FightOptions options = kStageFight;
  options.cannotLose = true;
  monster.defence = 1000;
  // Above 2^24 floats are 2 apart, so 20.8e6 - 1 rounds back to 20.8e6. Infinity and NaN do not
  // change either. One full turn of the bar without progress is enough to end the fight.
  for (const float hp : {20.8e6f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
    monster.maxHp = hp;
    const FightLog log = Fight(options);
    EXPECT_TRUE(log.won) << hp;
    EXPECT_EQ(log.rounds, 1 + kSkillBarSize) << hp;
  }
  EXPECT_FALSE(Fight().won) << "unprotected, it is lost";
}

TEST_F(FightTest, OnlyAWhollyEmptyBarFallsBackToTheMainBar) {
  // Addresses are compared because the function returns one of the player's own bars, not a copy.
  // A single skill, even in the last slot set here, is enough to keep the special bar.
  EXPECT_EQ(&FixSkilllist(player, player.skilllistMJ), &player.skilllist);
  player.skilllistMJ[4].id = item_id::kSwordArt;
  EXPECT_EQ(&FixSkilllist(player, player.skilllistMJ), &player.skilllistMJ);
}

}  // namespace
}  // namespace stillpeak
