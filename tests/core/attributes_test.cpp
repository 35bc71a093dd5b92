/*
 * Feeds small fixture tables and a hand-filled player into ComputeAttributes and compares the
 * totals it writes back into the player. Each test changes the fields of one source of strength,
 * so a failure points at that source. The fixture numbers differ from column to column, which
 * makes a mixed-up column show in the sum. Later tests also cover the digest note and the return
 * value that reports a new best.
 */
#include "core/attributes.hpp"

#include <gmock/gmock.h>

#include "core/player.hpp"
#include "support/tables.hpp"

namespace stillpeak {
namespace {

// Level 0 of every track gives nothing; level 1 gives a different number in each column.
class Attributes : public testing::Test {
 protected:
  // Starts each test with an empty list; the blessings test puts its own entry in.
  Attributes() { p.loger.modelLv3 = {}; }

  bool Compute(DateTime now = {}) { return ComputeAttributes(p, tables, now, 0.5f); }

  // Computes anew before comparing, so a test can change the player and call this again.
  void ExpectValues(float attack, float defence, float life) {
    Compute();
    EXPECT_FLOAT_EQ(p.attackAtt, attack);
    EXPECT_FLOAT_EQ(p.defenceAtt, defence);
    EXPECT_FLOAT_EQ(p.maxHpAtt, life);
  }

  const LoadConfig tables = FixtureTables({
      {"EquipmentStrengthen", "0^0^0^1^0^0&1^0^0^2^0.25^0.5"},
      {"QuenchedBody", "0&1^1^2^3^4^5^6"},
      {"ChiBang", "0&1^0^7"},
      {"QingLong", "0&1^0^8&2^0^9"},
      {"PetAtt", "0&1^11^12^13^14"},
      {"JunXie", "0&1^21^22^23^24^0.5^0.25"},
      {"RongYu", "0&1^31^32^33^34^35^0.125"},
      {"JobPanel", "0&1^官^0.25"},
      {"JingJie", "1^1^凡人^1&1^1^内气^15^1^2^3^0.25^0.5^0.75&1^1^真气^20^1^2^3^0.25^0.5^0.75"},
  });
  PlayerCopy p;
};

// Ten points of each kind give 2 * 10 attack, 10 defence and 10 * 10 life.
TEST_F(Attributes, ABareCharacterLivesOnTenPoints) {
  ExpectValues(20, 10, 100);
  EXPECT_EQ(p.reduceHit, 0);
  EXPECT_EQ(p.moreExp, 1.5f);
  EXPECT_EQ(p.loger.maxClosed2, 720);
  // The sum is cut, not rounded, or this would be 35.
  EXPECT_EQ(p.CE3, 34);  // 100^0.61 + 60^0.61 + 20^0.61 = 34.97
}

TEST_F(Attributes, GrowthTracksAddTheirColumns) {
  p.QuenchedBody = p.loger.chibangLV = p.qinglong.LV = p.pet.level = p.junxie = p.rongyuLV = p.jobQuality = 1;
  // Far beyond the last row, so row 2 with its 9 applies. Together with 7 from the wings and 8
  // from qinglong this makes the 24 found in all three sums below.
  p.baihu.LV = 999;
  p.signAttack = 100;
  p.signDefence = 200;
  p.signHP = 300;
  p.heart = {1, 2, 3, 4};
  const float all = 35 + 1400 + 10;
  const float strength = 100 + 4 + 24 + 23 + 33 + 900;
  const float endurance = 200 + 5 + 24 + 24 + 2700;
  const float stamina = 300 + 6 + 24 + 34 + 1800;
  // Percentages are added before they multiply: attack gets 1 + 0.25 + 0.5 = 1.75, not 1.25 * 1.5.
  ExpectValues((1 + 11 + 21 + 31 + 2 * (all + strength)) * 1.75f, (2 + 12 + 22 + all + endurance) * 1.25f,
               (3 + 13 + 32 + 10 * (all + stamina)) * 1.375f);
  EXPECT_EQ(p.pet.trueHit, 14);
  EXPECT_EQ(p.finalHitAtt, 1.25f);
}

TEST_F(Attributes, StrengtheningRaisesBaseValuesAndZhuLingTheAffixes) {
  p.strongList.fill(1);
  p.equipList[0] = {
      .baseAttack = 100, .baseHP = -5, .defence = 10, .hpPoint = 4, .skillHit = 0.5f, .zhuling = 5};
  p.equipList[slot::kHiddenWeapon].attackP = 1;
  // ZhuLing 5 raises affixes by half: defence 10 becomes 15 and hpPoint 4 becomes 6. Strengthening
  // doubles the base attack of 100. The negative base life leaves no trace in the 240.
  ExpectValues((200 + 20) * 2, 15 + 10, 10 * (10 + 6) * 1.5f);
  EXPECT_EQ(p.moreSkill, 1.5f);
  EXPECT_EQ(p.moreExp, 1.75f);
}

TEST_F(Attributes, GemsAddByKindAndEvilGemsMultiplyToo) {
  // This resonance doubles the gems: 1, 2 and 3 count as 2, 4 and 6, and the evil gems' 4 + 1 add
  // 10 to every attribute. The entry with id 0 is skipped despite its 9.
  p.gemGongMing = 20;
  const std::pair<const char*, int> gems[] = {{"90101", 1}, {"90201", 2}, {"90301", 3},
                                              {"90710", 4}, {"90701", 1}, {"0", 9}};
  for (int i = 0; const auto& [id, value] : gems) {
    p.gemList[5].Id(i) = id;
    p.gemList[5].Att(i++) = value;
  }
  ExpectValues(2 * (20 + 2) * 2.2f, (20 + 4) * 2.2f, 10 * (20 + 6));
}

TEST_F(Attributes, BlessingsMultiplyAllThreeValues) {
  p.shengXiao[0].LV = p.shengXiao3[11].LV = 1;
  p.vip = 8;
  p.loger.modelLv3 = {100};
  p.wsbuff = true;
  p.gemBless = 50;
  p.loger.petlist = {"a", "b"};
  // Unlike the percentages of the growth tracks, these multiply each other: about 1.92 in all,
  // where adding the gains would give 1.70.
  const float factor = 1.2f * 1.18f * 1.12f * 1.1f * 1.1f;
  ExpectValues(20 * factor, 10 * factor, 100 * factor);
  EXPECT_EQ(p.loger.drop, 840);
}

TEST_F(Attributes, TheDivineOutfitCountsFromLevel500AndAsASetOnlyWhenComplete) {
  for (int i = 0; i < kBasicSlotCount; ++i) p.shenZhuang[i] = {.allPoint = 100, .lv = 8 + i % 2};
  p.lv = 499;
  Compute();
  EXPECT_EQ(p.allPointAtt, 10);
  EXPECT_EQ(p.jdfy, 99);
  p.lv = 500;
  Compute();
  // Eight pieces of 100 points make 800, and the complete set multiplies that by 2.24.
  EXPECT_FLOAT_EQ(p.allPointAtt, 2.24f * 800 + 10);
  EXPECT_EQ(p.jdfy, 5);
  // One piece at level 0 breaks the set. The factor goes, but all eight pieces still add their
  // plain 100.
  p.shenZhuang[7].lv = 0;
  Compute();
  EXPECT_EQ(p.allPointAtt, 810);
  EXPECT_EQ(p.jdfy, 5);
}

// Realms 15 and 20 both grant 1, 2 and 3, so the plain factors are 2, 3 and 4. The path shifts
// each of them by 0.1 down or up, or leaves them alone, as the four stages here show.
TEST_F(Attributes, RealmBonusesDependOnThePathTaken) {
  p.jatt.jjLv = 15;
  ExpectValues(20 * 1.9f, 10 * 2.9f, 100 * 3.9f);
  EXPECT_FLOAT_EQ(p.finalHitAtt, 1.7f);
  p.AddJJLV(kLateEnlightenmentDone);
  p.jatt.shenxiang = kNiTianAspect;
  ExpectValues(40, 30, 400);
  p.AddJJLV(20);
  ExpectValues(20 * 1.9f, 10 * 2.9f, 100 * 3.9f);
  p.lv = 500;
  p.jatt.jjLv = 77;
  ExpectValues(20 * 2.1f, 10 * 3.1f, 100 * 4.1f);
  EXPECT_FLOAT_EQ(p.reduceHit, 0.35f);
}

TEST_F(Attributes, ResonanceFollowsTheLowestZhuLingWithoutMountAndFashion) {
  for (Equipment2& piece : p.equipList) piece.zhuling = 30;
  p.equipList[slot::kMount].zhuling = p.equipList[slot::kFashion].zhuling = 0;
  EXPECT_EQ(p.GetZhuLingGongMing(), 6);
  // One worn piece below 30 lowers the resonance of the whole outfit.
  p.equipList[slot::kArtifact].zhuling = 29;
  Compute();
  EXPECT_EQ(p.reduceHit, 0.12f);
}

TEST_F(Attributes, AWrongDigestIsNotedOnceAndThePieceStillCounts) {
  p.equipList[0] = {.attack = 5, .mde = "edited"};
  p.equipList[1].mde = p.equipList[1].GetMde();
  Compute();
  // Computes a second time on purpose: the list must still hold a single entry.
  ExpectValues(25, 10, 100);
  EXPECT_THAT(p.loger.modelist4, testing::ElementsAre("edited"));
}

TEST_F(Attributes, ANewBestCountsForTheRaceOnlyOnItsDays) {
  const DateTime raceDay(2024, 2, 16);
  EXPECT_TRUE(Compute(raceDay));
  EXPECT_FALSE(Compute(raceDay));
  p.loger.zhanli.maxcelist = {1};
  p.signHP = 100;
  // The call reports a new best on any day, but two days later the race value is 0. It is filled
  // again once the date is back on a race day.
  EXPECT_TRUE(Compute(raceDay.AddDays(2)));
  EXPECT_EQ(p.loger.zhanli.maxce, 0);
  p.signHP = 200;
  EXPECT_TRUE(Compute(raceDay));
  EXPECT_EQ(p.loger.zhanli.maxce, p.CE3);
}

}  // namespace
}  // namespace stillpeak
