/*
 * Checks the player's state from creation through saving, loading and repair to the rules that
 * change it in play. NewPlayer builds the same character each time from ExpTables and a fixed
 * seed, so whole saves can be compared as JSON text. FromJson only fits values to their field
 * types; Repair then brings them into the range the game can use. The luck cases at the end cover
 * the table fo and the cursors that walk through it.
 */
#include "core/player.hpp"

#include <algorithm>
#include <limits>

#include <boost/json/parse.hpp>
#include <gmock/gmock.h>

#include "core/date_time.hpp"
#include "core/json.hpp"
#include "core/levels.hpp"
#include "core/random.hpp"
#include "core/save_repair.hpp"
#include "support/tables.hpp"

namespace stillpeak {
namespace {

using testing::ElementsAre;

const LoadConfig& ExpTables() {
  // In each row the second field is the experience needed to leave that level and the fourth the
  // points gained on leaving it. The tables are static, so the returned reference stays valid for
  // the whole run.
  static const LoadConfig tables =
      FixtureTables({{"Exp", "0^0^0^0&1^100^0^3&2^200^0^4&3^400^0^5&4^800^0^6"}});
  return tables;
}

PlayerCopy NewPlayer() {
  // The seed must stay fixed, because the repair test compares two separately made players.
  Random random(1);
  PlayerCopy player;
  player.Init("青衣", ExpTables(), DateTime(2024, 2, 5, 9, 7), random);
  return player;
}

TEST(Player, InitSetsUpACharacter) {
  const PlayerCopy player = NewPlayer();
  EXPECT_EQ(player.maxExp, 100);
  EXPECT_EQ(player.nicklist, "_青衣_");
  EXPECT_EQ(player.hp, 100);
  EXPECT_EQ(player.fo.size(), 1008u);
  EXPECT_EQ(player.loger.birthtime, "2024/02/05/09:07:00");
}

TEST(PlayerJson, HasEveryKeyInOrderAndReadsBack) {
  const std::string text = ToJson(NewPlayer());
  const boost::json::object player = boost::json::parse(text).as_object();
  const boost::json::object& log = player.at("loger").as_object();
  // These counts and the sampled positions below pin the save format. Adding, removing or moving a
  // field of either struct means changing them on purpose.
  ASSERT_EQ(player.size(), 101u);
  ASSERT_EQ(log.size(), 135u);
  // Takes positions counted from 1. It relies on Boost.JSON objects keeping their keys in the
  // order of the text.
  const auto key = [](const boost::json::object& object, int number) {
    return object.begin()[number - 1].key();
  };
  EXPECT_THAT((std::vector{key(player, 1), key(player, 52), key(player, 101)}),
              ElementsAre("lv", "signDefence", "cppWin"));
  EXPECT_THAT((std::vector{key(log, 1), key(log, 46), key(log, 91), key(log, 135)}),
              ElementsAre("android", "allexp", "WBMJCount", "qh122"));
  EXPECT_EQ(ToJson(FromJson<PlayerCopy>(text).value()), text);
}

TEST(Repair, LeavesAnHonestSaveAlone) {
  PlayerCopy player = NewPlayer();
  // The seed differs from the one in NewPlayer, so if Repair drew the luck table anew, the
  // comparison would show it.
  Random random(2);
  Repair(player, random);
  EXPECT_EQ(ToJson(player), ToJson(NewPlayer()));
}

TEST(Repair, MakesAHostileSavePlayable) {
  // The save parses in spite of its values: foindex is cut to the int range on reading, and Repair
  // then lowers it to 999. The null loger leaves a default log in place.
  PlayerCopy player =
      FromJson<PlayerCopy>(R"({"lv":-5,"jdfy":0,"foindex":1e12,"fo":[1,2],"strongList":[-1,7],)"
                           R"("strongTG2":[],"equipList":[{"star":99}],"loger":null})")
          .value();
  Random random(2);
  Repair(player, random);
  EXPECT_EQ(player.lv, 1);
  EXPECT_EQ(player.jdfy, 99);
  EXPECT_EQ(player.foindex, 999);
  EXPECT_EQ(player.mijingLV, 3000001);
  EXPECT_EQ(player.loger.fresh, 1);
  // Good entries survive next to bad ones: -1 becomes 0 while 7 stays, and the short fo is
  // extended to 1008 entries without losing its second value.
  EXPECT_EQ(player.strongList, (PerSlot<int>{0, 7}));
  EXPECT_EQ(player.strongTG2[11], 220);
  EXPECT_EQ(player.equipList[0].star, kMaxStars);
  ASSERT_EQ(player.fo.size(), 1008u);
  EXPECT_EQ(player.fo[1], 2);
}

TEST(ItemCount, AWrongDigestIsNotedOnceAndTheCountStands) {
  std::vector<Item2> items{{.id = "honest"}, {.id = "edited"}, {.id = "undigested", .count = 3}};
  items[0].SetCount(-3);
  items[1].SetCount(5);
  EXPECT_EQ(items[1].countCode2, "e4da3b7fbbce2345d7772b0674a318d5");
  // Writing count directly bypasses SetCount, so countCode2 still belongs to 5. The third item has
  // a count but no digest at all, and that must not be noted.
  items[1].count = 500;
  LogSetting2 log;
  NoteTamperedCounts(items, log);
  NoteTamperedCounts(items, log);
  EXPECT_THAT(log.modllist, ElementsAre("edited*500"));
  EXPECT_EQ(items[1].Count(), 500);
}

TEST(CatalogueRefresh, UpdatesTextsAndGemsOncePerSave) {
  const LoadConfig tables = FixtureTables(
      {{"Prop",
        "90101^新宝石^旧^0^0^0^0^0^1^0^宝石^力量宝石^^40^0^0&50101^新石^旧^0^0^0^0^0^1^0^材料^^^9^0^0"}});
  PlayerCopy player;
  // Id counts from 0 while the attribute names count from 1, so Id(8) goes with gem9att.
  player.gemList[11].Id(8) = "90101";
  std::vector<Item2> items{
      {.id = "90101", .introduce = "旧"}, {.id = "50101", .nick = "石", .introduce = "旧"}, {.id = "?"}};
  RefreshFromCatalogue(player, items, tables);
  EXPECT_EQ(items[0].nick, "新宝石");
  EXPECT_EQ(items[0].att, 40);
  // The gem takes its new name from the catalogue, but this 材料 item keeps its own. The item with
  // id "?" has no row and must simply be passed over.
  EXPECT_EQ(items[1].nick, "石");
  EXPECT_EQ(player.gemList[11].gem9att, 40);

  // The changed value shows whether a second refresh does anything; it must stay at 1.
  items[0].att = 1;
  RefreshFromCatalogue(player, items, tables);
  EXPECT_EQ(items[0].att, 1);
}

TEST(Levels, OnlyGainsAreMultiplied) {
  PlayerCopy player;
  player.moreExp = 1.5f;
  // 101 * 1.5 = 151.5, and the fraction is dropped. The loss of 20 is taken as it is, so exp ends
  // at 151 - 20 = 131, while allexp and reduceexp keep gains and losses apart.
  EXPECT_EQ(GainExp(player, 101), 151);
  EXPECT_EQ(GainExp(player, -20), -20);
  EXPECT_EQ(player.exp, 131);
  EXPECT_EQ(player.loger.allexp, 151);
  EXPECT_EQ(player.loger.reduceexp, -20);
}

TEST(Levels, RiseAsFarAsTheExperienceReachesAndStopAtTheLastRow) {
  PlayerCopy player = NewPlayer();
  // GainExp does not raise the level itself, so the caller has to repeat RaiseLevel until
  // CanLevelUp says no.
  const auto gain = [&](std::int64_t exp) {
    GainExp(player, exp);
    while (CanLevelUp(player, ExpTables())) RaiseLevel(player, ExpTables());
  };
  // Leaving level 1 costs 100 and level 2 costs 200, so 699 leaves 399, one short of the 400 for
  // level 3.
  gain(699);
  EXPECT_EQ(player.lv, 3);
  EXPECT_EQ(player.lvv2, 1 + 2 + 3);
  EXPECT_EQ(player.exp, 399);
  EXPECT_EQ(player.maxExp, 400);
  EXPECT_EQ(player.canSignPoint, 3 + 4);

  // The sum with the 399 left over must saturate instead of overflowing. Level 4 is the last row,
  // so CanLevelUp must refuse there however much experience remains.
  gain(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(player.lv, 4);
  EXPECT_GT(player.exp, player.maxExp);
}

TEST(Player, ProgressLinesShowTheTotalsAndAreCapped) {
  PlayerCopy player;
  player.killdog = 2;
  player.killoff = 3;
  player.AddLingshi(2'500'000);
  player.AddLingshi(-2'000'000);
  player.loger.lvce.assign(500, "old");
  player.LogCE(DateTime(2024, 2, 5));
  EXPECT_EQ(player.loger.lvce.size(), 500u);
  // The 5 is killdog plus killoff. The total counts only the 2,500,000 gained, and the double dash
  // is the separator followed by the minus of the amount spent.
  EXPECT_EQ(player.loger.lvce.back(), "1级-0战-500000钱-5魂-2024/02/05/00:00:00总-250.00万消--200.00万");
}

TEST(Player, SkillLevelsSpreadToTheFirstMatchOfEachBar) {
  PlayerCopy player;
  player.skilllist[0] = {"62101", 9};
  // Slots 2 and 3 hold the same skill, and only the first of them is brought to level 9.
  player.skilllistOther[2] = player.skilllistOther[3] = {"62101", 1};
  player.UpdateSkillLV();
  EXPECT_EQ(player.skilllistOther[2].level, 9);
  EXPECT_EQ(player.skilllistOther[3].level, 1);
}

TEST(Player, AWonDuelMarksTheEarlierSnapshot) {
  PlayerCopy player;
  player.lv = 480;
  player.SetXM(true, 12);
  // The current state goes into cppWin, while cpp keeps its old content and only gets the pass
  // mark.
  EXPECT_EQ(player.cppWin.lv, 480);
  EXPECT_EQ(player.cpp.lv, 0);
  EXPECT_TRUE(player.cpp.pass);
  EXPECT_FALSE(player.cppWin.pass);
}

TEST(Luck, EveryTableHasAFewDozenLowValuesWithinReachOfTheCursors) {
  // The table is random, so its properties are checked over many seeds instead of against one
  // expected result.
  for (int seed = 0; seed < 200; ++seed) {
    Random random(seed);
    PlayerCopy player;
    player.NewMethodFO(random);
    const auto low = [](int value) { return value < 502; };
    ASSERT_EQ(player.fo.size(), 1008u);
    EXPECT_EQ(player.fo[0], 666);
    EXPECT_THAT(std::ranges::count_if(player.fo, low), testing::AllOf(testing::Ge(44), testing::Le(50)));
    // Cursors wrap after 999, so a low value among the last eight entries could not be reached.
    EXPECT_TRUE(std::none_of(player.fo.begin() + 1000, player.fo.end(), low));
  }
}

TEST(Luck, CursorsAdvanceAndWrap) {
  PlayerCopy player;
  // Each entry equals its index, so the values returned below show which position was read.
  for (int i = 0; i < 1008; ++i) player.fo.push_back(i);
  // The offset from the cursor is the id's last digit times the slot: 7 * 11 = 77 here and 2 * 3 =
  // 6 below. The cursor itself moves on by one.
  EXPECT_EQ(player.GetFOFO(11, "50107"), 220 + 77);
  EXPECT_EQ(player.strongTG2[11], 221);
  EXPECT_EQ(player.GetFOFO(3, "50102"), 220 + 6);

  // With an empty id the position comes from strongIndex2 instead. After 999 it wraps to 10, not
  // 0, as it does for GetFO.
  player.strongIndex2[2] = 997;
  EXPECT_THAT((std::vector{player.GetFOFO(2, ""), player.GetFOFO(2, ""), player.GetFOFO(2, "")}),
              ElementsAre(999, 10, 14));
  player.foindex = 999;
  EXPECT_THAT((std::vector{player.GetFO(), player.GetFO()}), ElementsAre(999, 10));
}

}  // namespace
}  // namespace stillpeak
