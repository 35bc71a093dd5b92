/*
 * Checks the progression rules by calling them directly and comparing the numbers and
 * player-facing texts they return. A test that changes a player builds its own PlayerCopy, so no
 * test depends on what another left behind. Rules that read table rows get them either from
 * ShippedTables(), where the expectation has to hold for the shipped data, or from a few rows
 * written into the test, where it pins one behaviour. Many expectations sit on both sides of a
 * boundary, so moving a limit by one breaks a test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/item_ids.hpp"
#include "core/player.hpp"
#include "core/text.hpp"
#include "progression/rules/attribute_points.hpp"
#include "progression/rules/blessings.hpp"
#include "progression/rules/martial_books.hpp"
#include "progression/rules/realm.hpp"
#include "progression/rules/skills.hpp"
#include "progression/rules/track.hpp"
#include "progression/rules/vip.hpp"
#include "progression/rules/wardrobe.hpp"
#include "support/tables.hpp"

namespace stillpeak {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// The bonus line that the difference between two neighbouring rows calls for.
std::string LineFor(const JingJie& below, const JingJie& row) {
  // The order here is the order of the parts in the expected line, so it has to match the order in
  // which the rules word them.
  const std::pair<const char*, float JingJie::*> bonuses[] = {
      {"攻击", &JingJie::attackP},     {"防御", &JingJie::defenceP},   {"生命", &JingJie::hpP},
      {"伤害减免", &JingJie::reduceP}, {"技能伤害", &JingJie::skillP}, {"最终伤害", &JingJie::finalP}};
  std::string line;
  for (const auto& [name, bonus] : bonuses) {
    // The rows hold running totals as fractions, so a step is worth the difference: 0.05 after
    // 0.03 gives 2 and the text 获得2%攻击加成. An unchanged bonus gives 0 and is left out.
    const std::string percent = FormatFixed((row.*bonus - below.*bonus) * 100, 0);
    if (percent != "0") line += "获得" + percent + "%" + name + "加成";
  }
  return line;
}

TEST(Realm, EveryStepAnnouncesWhatItsRowReallyAdds) {
  const std::vector<JingJie>& realms = ShippedTables().realms;
  // Starts at the second row, because the first has no row below it to compare with.
  for (std::size_t i = 1; i < realms.size(); ++i) {
    const std::string line = LineFor(realms[i - 1], realms[i]);
    PlayerCopy player;
    if (realm::IsInnerPower(realms[i].id)) {
      // LineFor writes no spaces, so those in the rule's own text are taken out first.
      EXPECT_EQ(ReplaceAll(PaidStepBonus(realms[i].id), " ", ""), line);
      EXPECT_EQ(PaidStepBonus(realms[i].id + realm::kMarkBase), PaidStepBonus(realms[i].id));
    } else {
      // A step without a bonus has to end at the closing colour tag, with no empty line after it.
      EXPECT_THAT(BreakThrough(player, realms[i - 1], realms[i]),
                  EndsWith(line.empty() ? "</color>" : "</color>\n" + line));
    }
  }
}

TEST(Realm, FewerThanTenPointsAreGrantedWithoutAWord) {
  PlayerCopy player;
  const JingJie next{.title = "甲", .id = 2};
  // The points come from the row being left, which is why `next` carries none.
  EXPECT_EQ(BreakThrough(player, {.id = 1, .signPoint = 9}, next),
            "突破成功！\n当前境界为<color=red>甲</color>");
  EXPECT_THAT(BreakThrough(player, {.id = 1, .signPoint = 10}, next), HasSubstr("获得10可分配属性点"));
  // 9 from the first call and 10 from the second: the step that did not mention its points still
  // paid them.
  EXPECT_EQ(player.canSignPoint, 19);
}

TEST(Realm, AHeartDemonIsCopiedAnewUntilItIsWorthy) {
  PlayerCopy player;
  player.attackAtt = 100;
  player.defenceAtt = 10;
  player.maxHpAtt = 9'999;
  EXPECT_TRUE(SummonHeartDemon(player, 0));
  player.maxHpAtt = 10'000;
  // The copy made at 9,999 was not good enough, so the next call copies again. That second copy is
  // kept, and the third call returns false.
  EXPECT_TRUE(SummonHeartDemon(player, 0));
  player.attackAtt = 900;
  EXPECT_FALSE(SummonHeartDemon(player, 0));
  // The attack of 900 was set after the kept copy was made, so passAttack still shows the earlier
  // 100. The copy's maxHp is ten times the player's 10,000.
  EXPECT_FLOAT_EQ(player.cpp.attack, 80);
  EXPECT_FLOAT_EQ(player.cpp.defence, 61);
  EXPECT_FLOAT_EQ(player.cpp.maxHp, 100'000);
  EXPECT_FLOAT_EQ(player.cpp.passAttack, 100);
}

TEST(Realm, NiTianTakesExactlyOnePillAndLevelFiveHundred) {
  // Each refusal breaks one condition by one while the other holds. An empty text means that the
  // player may go ahead.
  EXPECT_THAT(std::string(NiTianRefusal(500, 2)), HasSubstr("大道的走狗"));
  EXPECT_THAT(std::string(NiTianRefusal(499, 1)), HasSubstr("需要真气境"));
  EXPECT_EQ(NiTianRefusal(500, 1), "");
}

TEST(Skills, CostsAtTheEndsOfEachBand) {
  // Within a band the cost climbs by a fixed step: from level 61 to 88 it rises by 54,000 over 27
  // levels, which is 2,000 a level. Levels 0 and 101 lie outside the bands and both give 999.
  const std::pair<int, int> costs[] = {{0, 999},     {1, 10},      {6, 70},      {20, 1010},   {21, 1300},
                                       {30, 4000},   {31, 4500},   {49, 13'500}, {50, 15'000}, {60, 30'000},
                                       {61, 32'000}, {88, 86'000}, {101, 999}};
  for (const auto& [level, cost] : costs) EXPECT_EQ(SkillPageCost(level), cost) << level;
}

TEST(Skills, HeavensWrathWaitsForTheCopyLadderAndStopsAtFifty) {
  PlayerCopy player;
  player.copyLV = 1'000'198;
  // Takes the player by reference, so the step up the ladder further down counts in the later
  // calls.
  const auto refusal = [&](const char* id, int level) {
    return std::string(UpgradeTermsOf({id, level}, player).refusal);
  };
  EXPECT_EQ(refusal(item_id::kHeavensWrath, 29), "");
  EXPECT_THAT(refusal(item_id::kHeavensWrath, 30), HasSubstr("Lv.2005"));
  ++player.copyLV;
  // The level passed in is the one the skill has now, so 49 is the last that can still be raised
  // here, and 99 for the sword art.
  EXPECT_EQ(refusal(item_id::kHeavensWrath, 49), "");
  EXPECT_EQ(refusal(item_id::kHeavensWrath, 50), "该技能已经达到满级");
  EXPECT_EQ(refusal(item_id::kSwordArt, 99), "");
  EXPECT_EQ(refusal(item_id::kSwordArt, 100), "该技能已经达到满级");
}

TEST(Skills, DescriptionsCountEachSkillsOwnExtraLevels) {
  PlayerCopy player;
  // The three extras differ, so a text that read a neighbour's slot would show another number.
  player.skillMoreLv = {2, 0, 5};
  EXPECT_THAT(GetSkillIntroduce({item_id::kHeavensWrath, 3}, player, ShippedTables()),
              HasSubstr("总血量2.5%"));
  EXPECT_THAT(GetSkillIntroduce({item_id::kSwordArt, 3}, player, ShippedTables()), HasSubstr("造成190%"));
  EXPECT_EQ(GetSkillNick({item_id::kGrowingCourage, 3}, player), "Lv.3<color=red>+0</color>越战越勇");
}

TEST(AttributePoints, AnyTextAssignsItsNumberOrOnePointOrIsRefused) {
  // A 0 marks a refusal. Text that holds no positive whole number counts as one point, while a
  // number above the 5 points in hand is refused. The eleven digits do not fit a 32-bit int and
  // must still be refused as too many, not fall back to one point.
  const std::pair<const char*, int> assigned[] = {{"5", 5},  {" 3 ", 3}, {"", 1},
                                                  {"-2", 1}, {"2.5", 1}, {"三", 1},
                                                  {"6", 0},  {"0", 1},   {"99999999999", 0}};
  for (const auto& [typed, points] : assigned) {
    PlayerCopy player;
    player.canSignPoint = 5;
    // The result, the attribute and the remaining points are checked together, so that no point is
    // lost or made up: " 3 " leaves 2 of the 5.
    EXPECT_EQ(AssignPoints(player, &PlayerCopy::signHP, typed), points > 0) << typed;
    EXPECT_EQ(player.signHP, points) << typed;
    EXPECT_EQ(player.canSignPoint, 5 - points) << typed;
  }
}

TEST(MartialBooks, Costs) {
  // The pairs fit 3000 + level × (50 + 10 for each full ten levels). Level 11 gives 3000 + 11 × 60
  // = 3660, and level 299 gives 3000 + 299 × 340 = 104,660.
  const std::pair<int, int> costs[] = {{0, 3000},  {1, 3050},  {9, 3450},     {10, 3600},
                                       {11, 3660}, {20, 4400}, {100, 18'000}, {299, 104'660}};
  for (const auto& [level, cost] : costs) EXPECT_EQ(MartialBookCost(level), cost) << level;
  EXPECT_EQ(MartialBookLabel(4, 7), "九阴真经Lv.7  角色装备基础属性+7%");
}

TEST(Tracks, RanksPayTheRowTheyLeaveAndWingsTheRowTheyEnter) {
  // Both tables hold the prices 10 and 20, so the answer tells which row was read: 10 is the row
  // left, 20 the row entered.
  const LoadConfig tables = FixtureTables({{"JunXie", "0^^^^^^^10&1^^^^^^^20&"}, {"ChiBang", "0^10&1^20&"}});
  EXPECT_EQ(kMilitaryTrack.CostFrom(tables, 0), 10);
  EXPECT_EQ(kWingTrack.CostFrom(tables, 0), 20);
  // Row 1 has a price of its own, but no row follows it, so there is no step to pay for.
  EXPECT_EQ(kMilitaryTrack.CostFrom(tables, 1), std::nullopt);
  EXPECT_EQ(kWingTrack.CostFrom(tables, 7), std::nullopt);
}

TEST(Vip, TheSummaryWordsTheGainsOverNoMembership) {
  EXPECT_THAT(VipSummary(0), HasSubstr("离线效率：6秒\n\n\n下一级会员等级为Vip1\n装备掉落+5%"));
  // The full text is compared, so a line too many fails as well. At the top level the closing
  // sentence takes the place of the preview of the next level.
  EXPECT_EQ(VipSummary(8),
            "当前KB会员等级为Vip8\n装备掉落+68%\n攻击+12%\n防御+12%\n生命+12%\n离线时间+21小时\n离线效率：4秒"
            "\n\n\n会员已经达到最高等级");
  // The argument is the level held, so the highest level has no price.
  EXPECT_EQ(VipPrice(7), 100'000'000);
  EXPECT_EQ(VipPrice(8), std::nullopt);
}

TEST(Blessings, TheSummaryListsOnlyTheCardsHeld) {
  PlayerCopy player;
  player.lv = 300;
  player.strongList.fill(1);
  player.signlist = {"a", "b"};
  player.loger.GemCard = 3;
  player.loger.birthtime = "2025/03/10/10:00:00";
  player.loger.drop = 525;
  // 790 is 13 × 60 with 10 left over, and the summary gives the whole 13 hours.
  player.loger.maxClosed2 = 790;
  LoadConfig tables;
  tables.ratelist = Table("0^^^^0^0&1^^^^0.05^0.025");
  // The exact match also proves what is absent: the cards that were not set leave no line, not
  // even one with zero days. The drop of 525 reads as 5.25%, and the birth time is cut to its
  // date.
  EXPECT_EQ(
      BlessingSummary(player, tables, 1.5f),
      "累计签到：2天\n钻石月卡：3天\n注册时间：2025/03/10\n装备掉落：5.25%\n强化共鸣1级：经验+5%生命+2.5%\n"
      "离线有效时间：13小时\n<color=green>活动经验加成：150%</color>");
}

TEST(Wardrobe, MisfiledIconsMoveAndOnlyListedFramesShow) {
  LogSetting2 log;
  log.iconlist = {"801", "x", "20", "801"};
  // 320 and 20 are icons filed among the frames, and 801 and 854 each occur twice in their list.
  log.sidelist = {"854", "320", "20", "1020", "851", "854"};
  RepairHeadLists(log);
  SortHeadIds(log.iconlist);
  // The stray 20 was already among the icons, so moving it adds no second one. The entry that is
  // not a number is kept and comes last.
  EXPECT_THAT(log.iconlist, ElementsAre("20", "320", "801", "x"));
  EXPECT_THAT(log.sidelist, ElementsAre("854", "1020", "851"));
  EXPECT_EQ(log.bug1, 2);
  // 1020 stays in the player's list but is not shown, and the frames do not come in the order
  // held.
  EXPECT_THAT(ListedFrames(log, ShippedTables().achievements), ElementsAre("851", "854"));
}

TEST(Wardrobe, AModelsLevelsGetDearerEveryTen) {
  // The cost fits 3000 plus 500 for each full ten levels, so level 99 gives 3000 + 9 × 500.
  EXPECT_THAT((std::array{ModelLevelCost(9), ModelLevelCost(10), ModelLevelCost(99)}),
              ElementsAre(3000, 3500, 7500));
}

}  // namespace
}  // namespace stillpeak
