/*
 * Checks the combat rules for stages, loot, the zodiac and the tower on small hand-written
 * monsters and tables. Progress is kept in numbers on the player, and the rules turn such a number
 * into open rows, maps, rungs or pay. The loot and zodiac tests follow the order of play: ask what
 * is allowed or paid, record the win, then ask again. Where chance matters, the roll is passed in
 * or scripted, so the results are fixed.
 */
#include "combat/rules/stages.hpp"

#include <gmock/gmock.h>

#include "combat/rules/loot.hpp"
#include "combat/rules/tower.hpp"
#include "combat/rules/zodiac.hpp"
#include "support/scripted_random.hpp"

namespace stillpeak {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Stages, BossProgressOpensRowsAndBlankRowsCount) {
  // Neighbouring boss levels such as 2,000,170 and 2,000,171 stand on both sides of a jump.
  const std::pair<int, int> kCases[] = {
      {2'000'170, 1800}, {2'000'171, 2505}, {2'000'201, 3005}, {2'000'480, 4005}, {2'000'481, 18'005}};
  for (const auto& [bossLV, rows] : kCases) EXPECT_EQ(OpenMonsterRows(bossLV), rows);

  // Three rows are asked for, and the blank one uses up a place without giving a monster. That
  // leaves ids 1 and 2, and the row with id 3 is not reached.
  const std::vector<Monster2> stages = ReadStages(Table("1^a^2^3^4^5^6^7&&2^b&3^c"), 3);
  ASSERT_EQ(stages.size(), 2u);
  EXPECT_EQ(stages[0].lingshi, 6);
  EXPECT_EQ(stages[0].exp, 7);
  EXPECT_EQ(FindMonster(stages, 3), nullptr);
}

TEST(Stages, TheMapListShowsTheLastTwelveMaps) {
  EXPECT_THAT(MapProgress(5'000'001).stagesReached, 1);
  // A map has five stages. On reaching the fifth, four are cleared, which is 80 percent, and the
  // sixth stage opens the next map.
  EXPECT_EQ(MapProgress(5'000'005).PercentCleared(), 80);
  EXPECT_EQ(MapProgress(5'000'005).newest, 0);
  EXPECT_EQ(MapProgress(5'000'006).newest, 1);
  // Stage 60 lies in map 11, counted from 0, so maps 0 to 11 just fit. Stage 61 opens map 12 and
  // pushes map 0 off the list.
  EXPECT_EQ(MapProgress(5'000'060).firstListed, 0);
  EXPECT_EQ(MapProgress(5'000'061).firstListed, 1);
  // Progress below the first stage must not give a negative map.
  EXPECT_EQ(MapProgress(-7).newest, 0);
}

TEST(Stages, LaddersStrengthenStageMonsters) {
  EXPECT_EQ(StageOfCopy(kFirstCopy), 5'000'019);
  EXPECT_EQ(StageOfBoss(kFirstBoss), 5'000'030);
  EXPECT_EQ(LowestRung(kFirstCopy, 1'000'003), kFirstCopy);
  // The list begins six rungs below the one reached, but not before the first rung.
  EXPECT_EQ(LowestRung(kFirstCopy, 1'000'020), 1'000'014);

  Monster2 stage{
      .nick = "狼", .level = 3999, .attack = 100, .defence = 100, .maxHp = 100, .lingshi = 10, .exp = 7};
  const Monster2 guard = ChangeToCopy(stage);
  // The rewards grow by different factors: 10 becomes 3000 and 7 becomes 210.
  EXPECT_EQ(guard.lingshi, 3000);
  EXPECT_EQ(guard.exp, 210);
  EXPECT_FLOAT_EQ(guard.defence, 161);
  EXPECT_FLOAT_EQ(ChangeToBOSS(stage).maxHp, 61);
  // Nothing but the level changes between the two calls, so the higher maxHp shows that a new band
  // begins at 4000.
  stage.level = 4000;
  EXPECT_FLOAT_EQ(ChangeToBOSS(stage).maxHp, 72);
}

TEST(Loot, OnlyFirstClearsPayWhileThePrivilegeIsOnAboveLevel100) {
  using enum StagePay::Kind;
  PlayerCopy player;
  player.loger.hangvip = true;
  player.lv = 101;
  const Monster2 stage{.id = kFirstStage, .lingshi = 5, .exp = 8};

  // A first clear pays ten times the stage's values. It has to be worked out before AdvanceStage,
  // since afterwards the same stage no longer counts as new.
  EXPECT_THAT(PayForStage(player, stage), FieldsAre(FirstClear, 50, 80));
  EXPECT_TRUE(AdvanceStage(player, stage.id));
  EXPECT_THAT(PayForStage(player, stage), FieldsAre(LeftToPrivilege, 0, 0));
  // A roll of 1 would drop something for a player without the privilege, so it is the privilege
  // that withholds it.
  EXPECT_FALSE(StageDropLevel(player, stage, 1));
  player.lv = 100;
  // Half of 5 and 8, rounded down. At level 100 the privilege does not yet take over.
  EXPECT_THAT(PayForStage(player, stage), FieldsAre(Repeat, 2, 4));
}

TEST(Loot, TheLastStagePaysNoBonusAndEndsTheMap) {
  PlayerCopy player;
  player.normalLV = kLastStage;
  // Progress can't move past the last stage, so a first-clear bonus here could be collected again
  // and again.
  EXPECT_EQ(PayForStage(player, {.id = kLastStage}).kind, StagePay::Kind::Repeat);
  EXPECT_TRUE(AdvanceStage(player, kLastStage));
  EXPECT_FALSE(AdvanceStage(player, kLastStage + 1));
  EXPECT_EQ(player.autoMapBattle, kLastStage);
}

TEST(Loot, DropsFollowTheChanceAndTheLevelAllowance) {
  struct Case {
    int lv, monsterLevel, roll;
    std::optional<int> level;
  };
  // A roll of 499 still drops and 500 does not. The player's level caps the item's: 400 at level
  // 399, 500 at level 400 and 1200 at level 1001. Below the cap the monster's level counts,
  // rounded down from 1055 to 1050.
  const Case kCases[] = {{399, 500, 499, 400},
                         {399, 500, 500, std::nullopt},
                         {400, 600, 1, 500},
                         {1001, 1055, 1, 1050},
                         {1001, 2000, 1, 1200}};
  for (const Case& drop : kCases) {
    PlayerCopy player;
    player.lv = drop.lv;
    player.loger.hangvip = false;
    EXPECT_EQ(StageDropLevel(player, {.level = drop.monsterLevel}, drop.roll), drop.level) << drop.lv;
  }
}

TEST(Loot, LaddersShareOutGemsAndPages) {
  ScriptedRandom random({2, 3, 9});
  // Nine gems are shared out: the rolls take 2 and 3, and the last kind gets the remaining 4. In
  // the next call the roll of 9 takes them all, and the other kinds still come as stacks of 0.
  EXPECT_THAT(GetCopyGem({.level = 95}, random),
              ElementsAre(ItemStack{"90101", 2}, ItemStack{"90201", 3}, ItemStack{"90301", 4}));
  EXPECT_THAT(GetCopyGem({.level = 95}, random),
              ElementsAre(ItemStack{"90101", 9}, ItemStack{"90201", 0}, ItemStack{"90301", 0}));

  LogSetting2 cards;
  cards.goldCard = cards.MaxCard = 1;
  // The number of pages fits the full tens of the level, 3 for 35 and 11 for 110, and the level
  // also decides which page it is.
  EXPECT_THAT(GetBOSSProp({.level = 35}, cards), ElementsAre(ItemStack{"70101", 3}, ItemStack{"62133", 3}));
  EXPECT_THAT(GetBOSSProp({.level = 110}, cards),
              ElementsAre(ItemStack{"70101", 14}, ItemStack{"62131", 11}));
}

TEST(Zodiac, BeastsFallInOrderAndTheLastOpensTheNextTier) {
  PlayerCopy player;
  EXPECT_FALSE(MayChallenge(player, {0, 1}));
  for (int index = 0; index < kZodiacBeasts; ++index) {
    // Read before each win, so the tier must stay closed until the last beast has fallen.
    EXPECT_EQ(HighestOpenTier(player), 0);
    EXPECT_TRUE(MayChallenge(player, {0, index}));
    MarkBeaten(player, {0, index});
  }
  EXPECT_EQ(HighestOpenTier(player), 1);
  EXPECT_FALSE(MayChallenge(player, {1, 1}));
  // The id counts on through the tiers: 1001, plus 12 for the first tier, plus 1 for the index, is
  // 1014.
  EXPECT_EQ(LoadMonster(Table("1001^鼠&1014^牛"), {1, 1})->nick, "牛");
}

TEST(Tower, EndsAtItsTopFloor) {
  const Table tower("1^a^1^1^1^1^10^2^5000000000^4&2^b^2&");
  EXPECT_EQ(NextFloor(tower, 0)->monster.lingshi, 2);
  // The value does not fit in 32 bits, so the column has to be read as a wider number.
  EXPECT_EQ(LastClearedFloor(tower, 1).clearExp, 5'000'000'000);
  EXPECT_FALSE(NextFloor(tower, 2));
  // A floor beyond the table falls back to the top one, while NextFloor gives nothing there.
  EXPECT_EQ(LastClearedFloor(tower, 99).monster.nick, "b");
}

}  // namespace
}  // namespace stillpeak
