// What the rules expect of the shipped tables and texts.

#include "support/tables.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include <gmock/gmock.h>

namespace stillpeak {
namespace {

// The experience table is indexed from 0, so reaching this level takes 4001 rows.
constexpr int kTopLevel = 4000;
constexpr int kFirstStage = 5000001;
constexpr int kLastStage = 5018001;

const LoadConfig& Tables() {
  return ShippedTables();
}

// Turns an id into a row index by plain subtraction. That holds only while the ids run without
// gaps from kFirstStage, which the stage test below checks row by row.
Monster2 Stage(int id) {
  return Monster2::FromRow(Tables().monsters[id - kFirstStage]);
}
// Neighbouring copies lie five stages apart: copy 1000001 is fought at stage 5000019 and copy
// 1000199 at 5001009.
int CopyStage(int copy) {
  return copy * 5 + 14;
}
// Bosses also advance by five stages, on a different offset: boss 2000001 gives 10000005 - 4999975
// = 5000030.
int BossStage(int boss) {
  return boss * 5 - 4999975;
}

// Counts UTF-8 characters, not bytes, by skipping continuation bytes, whose top two bits are 10.
// 玄铁 takes six bytes, of which two start a character, so the result is 2.
std::size_t Characters(std::string_view text) {
  return static_cast<std::size_t>(
      std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

TEST(Tables, HaveTheirColumnsAndNeverWeakenWithARank) {
  const LoadConfig& t = Tables();
  // The field count must match exactly, while the row count is only a minimum, so tables may grow.
  // Rising columns may stay level from one row to the next but may not fall.
  const struct {
    const char* name;
    const Table& table;
    int fields;
    int fewestRows;
    std::vector<int> rising;
  } cases[] = {
      {"Exp", t.explist, 4, kTopLevel + 1, {3}},
      {"Equipment", t.equiplist, 16, 441, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 15}},
      {"EquipmentStrengthen", t.ratelist, 6, 101, {3, 4, 5}},
      {"Artifact", t.artifact, 11, 100, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"AnQi", t.anqi, 11, 100, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"JobPanel", t.joblist, 5, 20, {0, 2, 3}},
      {"JingJie", t.jingjie, 14, 72, {0, 4, 5, 6, 7, 8, 9}},
      {"QuenchedBody", t.qb, 8, 100, {1, 2, 3, 4, 5, 6, 7}},
      {"JunXie", t.qjx, 8, 100, {1, 2, 3, 4, 5, 6, 7}},
      {"RongYu", t.qry, 8, 100, {1, 2, 3, 4, 5, 6, 7}},
      {"PetAtt", t.pet, 6, 321, {1, 2, 3, 4, 5}},
      {"ChiBang", t.chibang, 3, 100, {1, 2}},
      {"QingLong", t.qinglong, 3, 100, {1, 2}},
      {"ShenZhuang", t.shenZhuang, 3, 38, {0, 2}},
      {"Monster", t.monsters, 8, 18001, {2, 3, 4, 5, 6, 7}},
      {"Monster_ShengXiao", t.zodiacMonsters, 6, 36, {0, 2, 3, 4, 5}},
      {"Monster_LingShouTa", t.towerMonsters, 10, 1000, {2, 3, 4, 5, 6, 7, 8, 9}},
      {"PoMie A", t.poMieMonsters[0], 9, 120, {2, 3, 4, 5, 6, 7}},
      {"PoMie B", t.poMieMonsters[1], 9, 120, {2, 3, 4, 5, 6, 7}},
      {"PoMie C", t.poMieMonsters[2], 9, 120, {2, 3, 4, 5, 6, 7}},
  };
  for (const auto& c : cases) {
    EXPECT_GE(c.table.Size(), c.fewestRows) << c.name;
    for (int row = 0; row < c.table.Size(); ++row) {
      // Stops at the first bad row, since a wrong field count would make the column checks after
      // it meaningless.
      ASSERT_EQ(c.table[row].FieldCount(), c.fields) << c.name << " row " << row;
      for (const int column : c.rising) {
        ASSERT_GE(c.table[row].Float(column), c.table[row - 1].Float(column)) << c.name << " row " << row;
      }
    }
  }
}

TEST(Tables, EveryPaidStepOfATrackGivesSomething) {
  const LoadConfig& t = Tables();
  constexpr int kBonusColumn = 2;  // holds a bonus in all of them
  for (const Table* track : {&t.artifact, &t.anqi, &t.qb, &t.qjx, &t.qry, &t.pet, &t.chibang, &t.qinglong}) {
    // Stricter than the test above: an equal bonus fails too, because the player would have paid
    // for nothing. Rank 0 is the starting point and only serves as the value to beat.
    for (int rank = 1; rank <= track->LastIndex(); ++rank) {
      ASSERT_GT((*track)[rank].Int(kBonusColumn), (*track)[rank - 1].Int(kBonusColumn))
          << "rank " << rank << " of " << track->LastIndex();
    }
  }
}

// The limits leave room for multiplying a reward in a 32-bit int. Column 6 may reach 2147483647 /
// 1500 = 1431655 and column 7 may reach 2147483647 / 60 = 35791394. The lower limit of 2 keeps
// half a reward at 1 or more.
TEST(Tables, StagesRunWithoutGapsAndTheirBossRewardsFit32Bits) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  for (int id = kFirstStage; id <= kLastStage; ++id) {
    const Row row = Tables().monsters[id - kFirstStage];
    ASSERT_EQ(row.Int(0), id);
    // A repeat win pays half, rounded down.
    ASSERT_TRUE(row.Int(6) >= 2 && row.Int(6) <= kLargest / 1500) << id;
    ASSERT_TRUE(row.Int(7) >= 2 && row.Int(7) <= kLargest / 60) << id;
  }
  EXPECT_EQ(Stage(5000501).level, 1000);
}

TEST(Tables, MapsComeFirstAndBothLaddersEndAtAGod) {
  std::map<int, int> levels;
  for (int index = 0; index < Tables().maps.Size(); ++index) {
    const MapNormal map = MapNormal::FromRow(Tables().maps[index]);
    levels[map.id] = map.level;
    // The first maps stand on every fifth stage: index 0 is 5000001, index 1 is 5000006, and index
    // 3600 reaches the last stage. Rows after that are free to use other ids.
    if (kFirstStage + 5 * index <= kLastStage) {
      ASSERT_EQ(map.id, kFirstStage + 5 * index);
    }
  }
  // A missing map would be inserted here with level 0 and so fail the comparison.
  EXPECT_EQ(levels[1000199], 2005);
  // The stage monster is one level above its map, hence the subtraction.
  EXPECT_EQ(Stage(CopyStage(1000199)).level - 1, 2005);

  // Climbs each ladder from its first rung until the monster's name carries [神]. The assertion
  // inside the loop also bounds the climb, since a rung without a map ends the test.
  for (const auto& [first, stageOf] : {std::pair{1000001, &CopyStage}, std::pair{2000001, &BossStage}}) {
    int rung = first;
    for (; Stage(stageOf(rung)).nick.find("[神]") == std::string::npos; ++rung) {
      ASSERT_TRUE(levels.contains(rung)) << rung;
    }
    // The loop stops before it checks the god's own rung, so that map is looked up here.
    EXPECT_TRUE(levels.contains(rung));
    // Rungs are five stages apart, so just one rung of each ladder fits into the last five stages:
    // 5017999 for copies and 5018000 for bosses. The god therefore has to be the final rung.
    EXPECT_THAT(stageOf(rung), testing::AllOf(testing::Gt(kLastStage - 5), testing::Le(kLastStage)));
  }
}

// 20, 10 and 100 are the attack, defence and life of a bare character, as the attributes test also
// expects. A hit takes off at least 1, and the win must leave more than one round to spare.
TEST(Tables, ANewCharacterBeatsTheFirstStageUnarmed) {
  const Monster2 foe = Stage(kFirstStage);
  const float roundsToWin = foe.maxHp / std::max(1.0f, 20 - foe.defence);
  const float roundsToFall = 100 / std::max(1.0f, foe.attack - 10);
  EXPECT_LT(roundsToWin + 1, roundsToFall);
}

TEST(Tables, EquipmentCoversEveryReforgeWithTwoCharacterPrefixes) {
  for (int row = 0; row < Tables().equiplist.Size(); ++row) {
    // Code elsewhere finds a row as level / 10, so row 44 has to describe level 440.
    EXPECT_EQ(Tables().equiplist[row].Int(2), 10 * row);
    EXPECT_EQ(Characters(Tables().equiplist[row].View(3)), 2u) << row;
  }
  for (const Row& row : Tables().reforge) {
    const int level = row.Int(1) - row.Int(0);
    // The integer division steps once per hundred levels: level 350 gives 350 + 250 / 100 * 10 =
    // 370. Below level 200 nothing is added, because the quotient is 0. A reforge has to land
    // above this target.
    const int usualTarget = level + (level - 100) / 100 * 10;
    EXPECT_GT(row.Int(1), usualTarget);
    EXPECT_TRUE(Tables().equiplist.HasRow(row.Int(1) / 10));
  }
}

TEST(Tables, RealmsRunWithoutGapsAndTheShopsPillsPayForTheInnerSteps) {
  int id = 0;
  int pills = 0;
  // Ids must count up from 1 without a hole, because the next test compares each realm with the
  // one at id - 1.
  for (const JingJie& realm : Tables().realms) {
    EXPECT_EQ(realm.id, ++id);
    EXPECT_LE(realm.minLevel, kTopLevel);
    // Only the steps into realms 6 to 14 are summed, both ends included.
    pills += realm.id >= 6 && realm.id <= 14 ? realm.reduceCount : 0;
  }
  EXPECT_LE(pills, 170);
  EXPECT_NEAR(Tables().FindRealm(4)->minLevel, 200, 10);
  EXPECT_NEAR(Tables().FindRealm(15)->minLevel, 300, 10);
  EXPECT_NEAR(Tables().FindRealm(20)->minLevel, 400, 10);
  // The defiant aspect and full resonance add 0.25; at 1 nothing could hurt the character.
  EXPECT_LT(Tables().realms.back().reduceP + 0.25f, 1.0f);
}

// The bonuses in the table are running totals, so what a breakthrough gives is the difference from
// the realm before. For id 14, finalP must lie 0.05 above that of realm 13; the tolerance absorbs
// float rounding.
TEST(Tables, RealmsGiveWhatTheirBreakthroughAnnounces) {
  const struct {
    float JingJie::*bonus;
    float gain;
    std::vector<int> ids;
  } cases[] = {
      {&JingJie::attackP, 0.05f, {5, 8, 11}},
      {&JingJie::defenceP, 0.05f, {6, 9, 12, 15, 16, 19}},
      {&JingJie::hpP, 0.05f, {7, 10, 13, 22, 26}},
      {&JingJie::finalP, 0.05f, {14, 81, 181}},
      {&JingJie::skillP, 0.10f, {17}},
      {&JingJie::finalP, 0.10f, {18}},
      {&JingJie::reduceP, 0.03f, {27, 31, 51, 61, 71}},
      {&JingJie::finalP, 0.03f, {32, 41}},
      {&JingJie::attackP, 0.03f, {42, 55, 68, 72}},
      {&JingJie::defenceP, 0.03f, {43, 56, 69, 73}},
      {&JingJie::hpP, 0.03f, {44, 57, 70, 80}},
  };
  for (const auto& c : cases) {
    for (const int id : c.ids) {
      EXPECT_NEAR(Tables().FindRealm(id)->*c.bonus - Tables().FindRealm(id - 1)->*c.bonus, c.gain, 1e-4)
          << id;
    }
  }
}

TEST(Tables, PostsHaveTwoWordTitlesAndBodyRefiningEqualCrosswiseColumns) {
  EXPECT_EQ(Tables().joblist[0].Text(1) + " " + Tables().joblist[0].Text(4), "未入流 平民");
  int index = 0;
  for (const Row& post : Tables().joblist) {
    EXPECT_EQ(post.Int(0), index++);
    // Joining both titles with a slash lets one pattern demand that neither is empty and neither
    // holds a space.
    EXPECT_THAT(post.Text(1) + "/" + post.Text(4), testing::MatchesRegex("[^ ]+/[^ ]+"));
  }
  for (const Row& row : Tables().qb) {
    // Body refining feeds column 5 into endurance and column 6 into stamina, as the growth test in
    // attributes_test.cpp shows. The texts themselves are compared, so 5 and 5.0 would count as
    // different.
    ASSERT_EQ(row.View(5), row.View(6));
  }
}

TEST(Tables, AchievementsFillEveryCategoryAndListEveryFrame) {
  std::set<std::string> categories;
  std::set<std::string> icons;
  // Takes the id of every achievement whose kind is not 头像, so it may hold more than frames. That
  // is enough for the item check below, which only asks whether a frame's number is present.
  std::set<std::string> listedFrames;
  for (const Row& row : Tables().achievements) {
    const ChengJiuItem achievement = ChengJiuItem::FromRow(row);
    categories.insert(achievement.type);
    EXPECT_TRUE(achievement.idi == "头像" || achievement.show == "1") << achievement.id;
    (achievement.idi == "头像" ? icons : listedFrames).insert(achievement.id);
  }
  // Category 8 is not demanded, and further categories would pass as well.
  EXPECT_THAT(categories, testing::IsSupersetOf({"0", "1", "2", "3", "4", "5", "6", "7", "9", "10", "11"}));
  EXPECT_THAT(icons, testing::IsSupersetOf({"20", "120", "220", "320", "325", "330", "335", "340", "425",
                                            "430", "435", "440"}));
  for (const Item2& item : Tables().itemlist) {
    EXPECT_TRUE(item.smallType != "框" || listedFrames.contains(std::to_string(item.att))) << item.nick;
  }
}

TEST(Texts, EveryRandomNameWouldBeAccepted) {
  ASSERT_GE(Tables().names.size(), 100u);
  for (const std::string& name : Tables().names) {
    // The length is counted in characters; a seven-character Chinese name has 21 bytes.
    EXPECT_TRUE(Characters(name) >= 1 && Characters(name) <= 7) << name;
    EXPECT_FALSE(Tables().HasBlockingWord(name)) << name;
  }
  // Proves that the word list catches something. With an empty list the loop above would pass for
  // any name.
  EXPECT_TRUE(Tables().HasBlockingWord("我是管理员"));
  EXPECT_THAT(Tables().rankRefusalText, testing::HasSubstr("排行榜"));
  // The text names the item, so renaming item 66000 means changing this text too.
  EXPECT_THAT(Tables().godAspectText, testing::HasSubstr(Tables().Item("66000").nick));
}

}  // namespace
}  // namespace stillpeak
