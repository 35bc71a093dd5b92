/*
 * Checks the rules of the timed boss events: the thirty-strike raids, the daily and weekly
 * records, and the rankings, phases and rewards drawn from them. Fighter supplies a player with
 * round combat figures, and ScriptedRandom fixes the draws wherever a text or a sum depends on
 * them. The weekly tests pass one record through several advances, so the order of weekdays is
 * part of what they check. Extreme totals are used to show that sums stop at the limit of their
 * type.
 */
#include <gmock/gmock.h>

#include "core/item_ids.hpp"
#include "core/player.hpp"
#include "events/rules/nihong.hpp"
#include "events/rules/pomie.hpp"
#include "events/rules/world_boss.hpp"
#include "protocol/notice.hpp"
#include "support/scripted_random.hpp"
#include "support/tables.hpp"

namespace stillpeak {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
const Participant kMe{.roleId = 10'001, .areaId = 20'003, .level = 320, .nick = "云无心"};

// Raid strength comes from CE3, while the PoMie boss fight below deals attackAtt per plain blow.
// With reduceHit at 0 no reduction is set on the damage taken.
PlayerCopy Fighter(std::int64_t power) {
  PlayerCopy player;
  player.CE3 = power;
  player.maxHpAtt = 1000;
  player.attackAtt = 100;
  player.reduceHit = 0;
  return player;
}

TEST(Raid, LastsThirtyStrikesAndTheLastGetsNoAnswer) {
  PlayerCopy player = Fighter(3029);
  ScriptedRandom random({2}, {1.0f, 0.01f});
  const Raid raid = FightRaid(player, NiHongEnemy({.hp = 500, .nick = "年兽"}, "年兽", random), random);

  ASSERT_EQ(raid.log.hitlist.size(), 30);
  EXPECT_EQ(raid.log.hitlist[0].mContent,
            "[0]你点燃手里的<size=42><color=red>窜天猴</color></size>消灭了20只年兽<color=red>\n\n");
  // The strike is numbered from 0 but its answer from 1, so both lines of one round carry
  // different numbers.
  EXPECT_EQ(raid.log.hitlist[0].pContent, "[1]年兽对你造成了<color=green>10</color>点伤害");
  EXPECT_EQ(raid.log.hitlist.back().pContent, HitData::kNoCounter);
  // mHit is the enemy's health after the strike, so the last entry must agree with the total
  // damage.
  EXPECT_EQ(raid.log.hitlist.back().mHit, 500 - raid.allhit);
}

TEST(Raid, AFrailPlayerFallsEarlyAndHugeDamageSaturates) {
  Random random(1);
  PlayerCopy frail = Fighter(29);
  frail.maxHpAtt = 2;
  const Raid lost = FightRaid(frail, NiHongEnemy({.nick = "哥斯拉"}, "年兽", random), random);
  EXPECT_LT(lost.log.hitlist.size(), 20);
  // The player died from a counterblow, so the last entry holds that blow and not the mark for an
  // unanswered strike.
  EXPECT_NE(lost.log.hitlist.back().pContent, HitData::kNoCounter);
  // A power of 29 is too little for a single point of damage, and no minimum per strike is added.
  EXPECT_EQ(lost.allhit, 0);

  PlayerCopy giant = Fighter(kMost);
  // Both ends are strained: health starts at -kMost, where taking off more than 1 would leave the
  // 64-bit range, and the strikes would add up past kMost. The total must stop at kMost instead of
  // wrapping.
  EXPECT_EQ(FightRaid(giant, WorldEnemy({.hp = -kMost}, random), random).allhit, kMost);
}

TEST(Raid, TheDrawPicksTheLine) {
  // The one scripted number selects the line. The same island enemy has different lines by nick:
  // 哥斯拉 is hit as a single target, while 倭寇 are counted in kills, 10 for a strike of 50.
  const auto island = [](const char* name, int draw) {
    ScriptedRandom random({draw});
    return NiHongEnemy({.nick = name}, "倭寇", random).describeStrike(50);
  };
  EXPECT_THAT(island("哥斯拉", 6), HasSubstr("意大利炮</color></size>哥斯拉造成了<color=red>50<"));
  EXPECT_THAT(island("倭寇", 1), HasSubstr("扔向倭寇群共计消灭了10只倭寇"));
  EXPECT_THAT(island("倭寇", 20), HasSubstr("大刀</color></size>使出<color=orange>九阴真经剑法"));
  EXPECT_THAT(island("倭寇", 31), HasSubstr("刺刀</color></size>使出<color=orange>独狐九剑"));

  // Each draw stands for a line with its own opening. The neighbours 60 and 61 pin the border
  // between the blue and orange ones, and the line for 20 turns a strike of 179 into 2 kills.
  const std::pair<int, const char*> starts[] = {
      {0, "你使出<color=red>"},     {20, "你孤独如影，剑出如影。2只狮在<color=red>"},
      {29, "你使出<color=yellow>"}, {33, "<color=#00FFFF>"},
      {60, "你使出<color=blue>"},   {61, "你使出<color=orange>"}};
  for (const auto& [draw, start] : starts) {
    ScriptedRandom random({draw});
    EXPECT_THAT(WorldEnemy({.nick = "狮"}, random).describeStrike(179), StartsWith(start));
  }
}

TEST(NiHong, TheLatestFightOfEachDayCountsAndRewardsAreCapped) {
  NiHongPlayer entry;
  UpdatePlayeyNiHong(kMe, entry, 900, "2025/03/10");
  UpdatePlayeyNiHong(kMe, entry, 5000, "2025/03/10");
  // A second fight on the same date is ignored even if it is better. A new date replaces the
  // result even if it is worse, as the 400 below shows.
  EXPECT_EQ(entry.Whit, 900);
  UpdatePlayeyNiHong(kMe, entry, 400, "2025/03/11");
  EXPECT_EQ(entry.Whit, 400);

  // Items follow the first argument and experience the second, each with its own cap: 59 gives 5
  // items, 70 gives 210 experience, and kMost reaches 10'000 and 1'610'000.
  EXPECT_EQ(NiHongRewardFor(59, kMost).items, 5);
  EXPECT_EQ(NiHongRewardFor(59, kMost).exp, 1'610'000);
  EXPECT_EQ(NiHongRewardFor(kMost, 70).items, 10'000);
  EXPECT_EQ(NiHongRewardFor(kMost, 70).exp, 210);
}

TEST(WorldBoss, BracketsSetTitleAndThreshold) {
  struct Case {
    int level;
    std::int64_t sum;
    const char* name;
  };
  // Rows come in pairs around a border. At level 399 one more point of damage, from 29'999'999 to
  // 30'000'000, adds the [神] mark; at level 400 the same total does not, because the next bracket
  // has a higher threshold.
  const Case cases[] = {{399, 29'999'999, "幽冥狂狮"}, {399, 30'000'000, "幽冥狂狮[神]"},
                        {400, 30'000'000, "疾风魔狼"}, {1000, 240'000'000, "地穴魔蛛[神]"},
                        {3099, 0, "破颅者•屠岳"},      {3100, 0, "诸神黄昏BOSS"}};
  for (const Case& c : cases) {
    WorldBOSS2 record;
    EXPECT_EQ(WorldPhase(record, c.sum, c.level, {}).name, c.name);
  }

  // Level 300 is listed twice, with 4 and 6, and the reward must be 6. Level 500 is not listed
  // and, with no damage, gives no shards.
  const LoadConfig tables = FixtureTables({{"ShenZhuang", "300^70710^4&300^70710^6&400^70710^9"}});
  const WorldReward reward = WorldRewardFor(99'000'000, 300, tables);
  EXPECT_THAT((std::array{reward.crystals, reward.feathers, reward.shards}), ElementsAre(300'000, 600, 6));
  EXPECT_EQ(WorldRewardFor(0, 500, tables).shards, 0);
}

TEST(WorldBoss, OnlyAnArmedFridayStartsAWeek) {
  WorldBOSS2 record{.player = {{.Whit = 5}}};
  // A new record is already armed, so its first Friday archives the players into old and begins a
  // week.
  AdvanceWorldWeek(record, Weekday::Friday);
  EXPECT_EQ(record.old.size(), 1);
  UpdatePlayeyWorld(kMe, OwnEntry(record.player, kMe.roleId), kMost, "2025/03/14");
  // No other weekday has come between, so this Friday must leave the entry alone. The next update
  // then adds 7 to kMost, and the sum stays at kMost.
  AdvanceWorldWeek(record, Weekday::Friday);
  UpdatePlayeyWorld(kMe, OwnEntry(record.player, kMe.roleId), 7, "2025/03/21");
  ASSERT_EQ(record.player.size(), 1);
  EXPECT_EQ(record.player[0].Whit, kMost);

  // Saturday arms the record again, which lets the following Friday clear the players.
  AdvanceWorldWeek(record, Weekday::Saturday);
  AdvanceWorldWeek(record, Weekday::Friday);
  EXPECT_TRUE(record.player.empty());
}

TEST(WorldBoss, TheRankingLeavesOutWhatTheLimitsForbid) {
  const LMNotice notice{.maxce = 100'000, .worldHp = 1'000'000};
  // "cheat" and "minus" must drop out, one for too much damage and one for a negative total. The
  // last entry passes with 240'000 although "cheat" fails at 200'001: it has two times recorded
  // and "cheat" none. Server numbers show without their 20'000, and the opening bracket in "<b>"
  // is replaced so that the nick cannot act as markup.
  const WorldBOSS2 record{
      .nick = "狮",
      .player = {{.id = 3, .nick = "cheat", .Whit = 200'001},
                 {.id = 4, .nick = "<b>", .server = 20'002, .Whit = 10'000},
                 {.id = 5, .nick = "minus", .Whit = -1},
                 {.lv = 9, .id = 6, .nick = "甲", .server = 20'001, .Whit = 240'000, .time = {"a", "b"}}}};
  ScriptedRandom random({0, 0});
  const Listing listing = WorldRanking(record, 4, notice, random);
  EXPECT_EQ(listing.rows,
            "\n第1名 <color=red>1区 </color>Lv.9 <color=purple>甲</color><color=red>24.00万</color>"
            "\n第2名 <color=red>2区 </color>Lv.1 <color=purple>＜b></color><color=red>10000</color>");
  // The health left counts just the two listed entries: 1'000'000 - 240'000 - 10'000 = 750'000, or
  // 75%.
  EXPECT_THAT(listing.title, HasSubstr("BOSS剩余血量：75.0000%"));
  EXPECT_THAT(listing.footer, HasSubstr("> 2 <"));
  // Role 8 has no entry, and 9999 stands for being unranked.
  EXPECT_THAT(WorldRanking(record, 8, notice, random).footer, HasSubstr("> 9999 <"));
}

TEST(PoMie, AMondayRestartsTheWeekOnce) {
  PoMieBOSS record{.lv = 4, .player = {{}}};
  AdvancePoMieWeek(record, Weekday::Tuesday, 99);
  EXPECT_EQ(record.player.size(), 1);
  AdvancePoMieWeek(record, Weekday::Monday, 99);
  EXPECT_TRUE(record.player.empty());
  // A second Monday in a row changes nothing: lv went from 4 to 5 once, and hp keeps the 99 of the
  // first restart.
  AdvancePoMieWeek(record, Weekday::Monday, 77);
  EXPECT_EQ(record.lv, 5);
  EXPECT_EQ(record.hp, 99);
}

TEST(PoMie, MeritSetsPhaseQuestionAndBoxes) {
  struct Case {
    std::int64_t merit;
    const char* title;
    int killsBeforeQuestion;
    const char* silverProgress;
  };
  // Silver progress is merit over 2'200'000, so 1'000'000 shows 45.45%. It stays at 0% until that
  // merit is reached, although 999'999 would give nearly the same share, and it stops at 100%. The
  // kills before a question do not rise steadily: 100, then 300, then 200.
  const Case cases[] = {{999'999, "第1阶段", 100, "：0%"},
                        {1'000'000, "第1阶段", 100, ">45.45%"},
                        {2'200'001, "第3阶段", 300, ">100.00%"},
                        {3'600'001, "第4阶段：破灭之主<color=red>冰霜战歌★", 200, ">100.00%"},
                        {2'100'000'001, "破灭之劫已经结束", 200, ">100.00%"}};
  for (const Case& c : cases) {
    EXPECT_THAT(PhaseOf({.lv = 13, .score = c.merit}).title, StartsWith(c.title));
    EXPECT_EQ(KillsBeforeQuestion(c.merit), c.killsBeforeQuestion);
    EXPECT_THAT(BoxProgressText(kMeritBoxes[1], c.merit, 0), HasSubstr(c.silverProgress));
  }
  // The second reward changes between 280 and 281, so 280 still belongs to the lower bracket.
  EXPECT_EQ(BoxRewards(kMeritBoxes[1], 280, false)[1].id, "70221");
  EXPECT_EQ(BoxRewards(kMeritBoxes[1], 281, false)[1].id, "70222");
  EXPECT_EQ(BoxRewards(kMeritBoxes[2], 461, false)[1].id, "70225");
  EXPECT_THAT(BoxRewards(kMeritBoxes[2], 500, true),
              ElementsAre(ItemStack{"70230", 3}, ItemStack{"70205", 600}, ItemStack{"70101", 3000}));
}

TEST(PoMie, TheBestPaidHonestWeekIsPlausible) {
  for (const PoMieList list : {PoMieList::PartA, PoMieList::PartB, PoMieList::PartC}) {
    PlayerCopy player;
    CreditSweep(player, LoadPoMieList(list, ShippedTables()).at(119), kWeeklyKills);
    ScriptedRandom random({3});
    // The best possible honest score has to stay under the plausibility limit, while the entry
    // with 2'000'000'000 must be left out of the sum. The extra 3 is the scripted draw.
    EXPECT_EQ(AreaMerit({.player = {player.pp, {.score = 2'000'000'000}}}, {}, random), player.pp.score + 3);
  }
}

TEST(PoMie, TheBossFallsOnlyBeforeTheLastBlow) {
  // Blows of 100 bring 2900 down with the 29th. At 2901 the 30th would be needed, and a boss that
  // lasts until then counts as not beaten, although the 3000 damage is still credited.
  for (const auto& [hp, falls] : {std::pair{2900, true}, {2901, false}}) {
    PlayerCopy player = Fighter(0);
    player.skilllist[1].id = item_id::kHeavensWrath;
    Random random(1);
    const FightLog log = FightPoMieBoss(player, PoMieBoss("主", hp), random);
    EXPECT_EQ(log.won, falls);
    EXPECT_EQ(player.loger.ACount, falls ? 29 : 30);
    EXPECT_EQ(player.pp.Whit, 100 * player.loger.ACount);
  }

  PlayerCopy swordsman = Fighter(2'500'000);
  swordsman.lv = 300;
  swordsman.skilllist[0] = {item_id::kSwordArt, 10};
  swordsman.skillMoreLv.fill(5);
  swordsman.moreExp = 2;
  Random random(1);
  // Experience is the damage times moreExp: 200 * 2 = 400.
  EXPECT_THAT(FightPoMieBoss(swordsman, PoMieBoss("主", 1), random).hitlist.at(0).mContent,
              HasSubstr("<color=red>200</color>点伤害获得经验*400"));
  EXPECT_EQ(PoMieBossReward(swordsman), 2515);
}

}  // namespace
}  // namespace stillpeak
