/*
 * Follows equipment from creation through upgrades to its description. Scripted rolls replace
 * chance, so each generated piece can be compared with exact values from a one-row fixture table.
 * The Forge bundles the player, tables, clock and random source that generation needs, and the
 * tests change the player and the rolls through the fixture between calls. Upgrades are checked
 * together with the digest that must be renewed after them.
 */
#include "core/equipment.hpp"

#include <gmock/gmock.h>

#include "core/equipment_generation.hpp"
#include "core/equipment_text.hpp"
#include "core/equipment_upgrades.hpp"
#include "core/player.hpp"
#include "support/scripted_random.hpp"
#include "support/tables.hpp"

namespace stillpeak {
namespace {

using testing::HasSubstr;

// Counts only affixes above zero; base values and skillHit are left out.
int AffixCount(const Equipment2& e) {
  int count = e.lvReduce > 0;
  for (const float value :
       {e.attack, e.defence, e.maxHp, e.attackPoint, e.defencePoint, e.hpPoint, e.allPoint, e.finalHit}) {
    count += value > 0;
  }
  return count;
}

class Equipment : public testing::Test {
 protected:
  const LoadConfig tables = FixtureTables({
      {"Equipment", "0&1^0.02^10^玄铁^4^5^6^7^100^50^500^0.05^0^0^0^15"},
      {"EquipmentStrengthen", "0^0^0^1&1^0^0^1.5"},
      {"Artifact", "0&1^葫芦^2^3^4^5^6^7^8^0.25^30&2^宝塔^20^30^40^50^60^70^80^0.5^90"},
      {"AnQi", "0&1^飞刀^2^3^4^5^6^7^8^0.25^30"},
      {"Prop", "90101^力量石^^0^0^0^0^0^1^0^宝石^^^5^0^0"},
  });
  PlayerCopy player;
  ScriptedRandom random;
  // Declared last because it is built from the members above. The fixed date supplies the tick
  // count that begins the expected ids.
  const Forge forge{player, tables, DateTime(1970, 1, 1), random};
};

TEST_F(Equipment, ADropFollowsItsRolls) {
  player.loger.makeECount = 41;
  // Quality, slot, then one roll for each of the two affixes. Both affix rolls are 6, yet they
  // give two different affixes.
  random.ints = {3600, 7709, 6, 6};
  // The whole piece is compared, so fields not named here must keep their defaults. The wanted
  // level 17 uses the row for level 10 but stays visible in the icon, 317.
  Equipment2 expected{.id = "621355968000000000-41",
                      .area = "项链",
                      .level = 10,
                      .nick = "玄铁项链",
                      .baseAttack = 1.28f * (1.61f * 100),
                      .defence = 50,
                      .lvReduce = 15,
                      .skillHit = 0.02f,
                      .quality = 2,
                      .made = "怪物掉落",
                      .icon = "317"};
  expected.ce = 50;  // 50^0.61 + (206.08 * 2.02)^0.61 = 50.5
  EXPECT_EQ(GenerateDrop(17, origin::kDrop, forge), expected);
  // The id takes the counter's old value, 41, and the counter then moves on.
  EXPECT_EQ(player.loger.makeECount, 42);
}

TEST_F(Equipment, QualityAndSlotChangeAtTheirBounds) {
  struct Case {
    int qualityRoll, slotRoll, quality, affixes;
    const char* area;
    float base;
  };
  // Lower quality rolls are better: 3601 gives quality 1, 1601 gives 2, 601 to 1600 give 3, 101 to
  // 600 give 4, and 100 is red. The bases are the fixture's 100 attack, 50 defence or 500 life
  // times a quality factor, such as 500 * 3.88 = 1940.
  const Case cases[] = {{3601, 8855, 1, 1, "战盔", 80.5f},       {1601, 7708, 2, 2, "戒指", 206.08f},
                        {1600, 5417, 3, 3, "玉佩", 1296.05f},    {601, 5416, 3, 3, "战靴", 129.605f},
                        {600, 2848, 4, 4, "长剑", 388},          {101, 2847, 4, 4, "铠甲", 1940},
                        {100, 1424, kRedQuality, 6, "短裤", 233}};
  for (const Case& c : cases) {
    random.ints = {c.qualityRoll, c.slotRoll};
    const Equipment2 piece = GenerateDrop(10, origin::kDrop, forge);
    EXPECT_EQ(piece.area, c.area);
    EXPECT_EQ(piece.quality, c.quality) << c.area;
    EXPECT_EQ(AffixCount(piece), c.affixes) << c.area;
    EXPECT_FLOAT_EQ(piece.BaseValue(), c.base) << c.area;
  }
  // Only the last case is red, so the counter rises once.
  EXPECT_EQ(player.loger.redE, 1);
}

TEST_F(Equipment, AnAimedPieceIsRedAndAReforgedOneAlwaysLowersItsWearLevel) {
  for (int i = 0; i < kBasicSlotCount; ++i) {
    // A roll of 9999 would mean quality 1 in a drop, but an aimed piece is red regardless. It has
    // seven affixes where a red drop has six.
    random.ints = {9999, 1, 0, 0, 0, 0, 0, 0};
    const Equipment2 piece = GenerateAimed(1234, "重铸400", SlotCodeOf(i), forge);
    EXPECT_EQ(piece.icon, std::to_string(i + 1) + "34");
    EXPECT_EQ(piece.quality, kRedQuality);
    EXPECT_EQ(AffixCount(piece), 7);
  }
  // Red pieces made to order do not count as red drops.
  EXPECT_EQ(player.loger.redE, 0);
}

TEST_F(Equipment, AnUnaimedPackPieceDrawsAffixesOfItsFamily) {
  random.ints = {9999, 2222, 4};
  // Affixes take the table value as it is; the quality factor applies to base values only.
  EXPECT_EQ(GenerateAimed(10, "GM", 0, forge).maxHp, 500);
}

TEST_F(Equipment, ABoxAimsAtTheFirstLowestBasicPiece) {
  player.equipList[slot::kMount] = {.ce = 1, .area = "坐骑", .level = 1};
  player.equipList[slot::kRing] = {.ce = 1, .area = "戒指", .level = 999};
  EXPECT_EQ(GenerateAimed(10, origin::kBox, 1, forge).area, "短裤");
  player.equipList[slot::kSword] = {.ce = 1, .area = "长剑", .level = 50};
  player.equipList[slot::kBoots] = {.ce = 1, .area = "战靴", .level = 50};
  // Sword and boots tie at level 50 and the earlier slot wins. The mount at level 1 is lower
  // still, but it is not a basic piece.
  EXPECT_EQ(GenerateAimed(10, origin::kBox, 1, forge).area, "长剑");
}

TEST_F(Equipment, TheDigestCoversTheValuesInAFixedOrder) {
  const Equipment2 piece{.area = "长剑",
                         .level = 13,
                         .baseAttack = 1e7f,
                         .baseDefence = 15,
                         .baseHP = 16,
                         .attack = 1,
                         .defence = 2,
                         .maxHp = 3,
                         .attackPoint = 4,
                         .defencePoint = 5,
                         .hpPoint = 6,
                         .allPoint = 11,
                         .finalHit = 0.05f,
                         .reduce = 12,
                         .lvReduce = 7,
                         .skillHit = 9,
                         .lockItem = true,
                         .star = 3,
                         .attackP = 8,
                         .zhuling = 4};
  // The values follow the digest's own order, not that of the struct, and large floats are written
  // like 1E+07. The lock, the star count and ZhuLing do not appear. Changing the order or number
  // format would invalidate every stored digest.
  EXPECT_EQ(piece.GetMde(), EncryptionCode::GetMD5("长剑1234567890.051112131E+07151600"));
}

TEST_F(Equipment, StarsAlternateBetweenAnAffixAndTheBaseValue) {
  Equipment2 piece{.area = "铠甲",
                   .level = 10,
                   .baseHP = 64,
                   .attack = 1,
                   .defence = 1,
                   .maxHp = 1,
                   .defencePoint = 1,
                   .hpPoint = 1};
  // Odd stars add an affix the piece lacks, even stars raise the base by a quarter of its current
  // value. 64 grows to 80, 100 and 125, while the text gives each gain as a share of the first 64:
  // 16, 20 and 25 are 25, 31 and 39 percent.
  for (const char* gain : {"词缀：力量4<", "基础生命+25%", "词缀：最终伤害5%<", "基础生命+31%",
                           "词缀：所有属性7<", "基础生命+39%"}) {
    EXPECT_THAT(RaiseStar(piece, tables).message, HasSubstr(gain));
  }
  EXPECT_EQ(piece.baseHP, 125);
  EXPECT_EQ(piece.mde, piece.GetMde());

  // A piece with six stars and a relic are both refused, and a refusal must not alter anything.
  for (const Equipment2& before : {piece, Equipment2{.area = "法宝"}}) {
    Equipment2 refused = before;
    EXPECT_FALSE(RaiseStar(refused, tables).raised);
    EXPECT_EQ(refused, before);
  }
}

TEST_F(Equipment, RelicsTakeTheirRowAndStopAtTheLastOne) {
  Equipment2 piece;
  kArtifactRelic.Make(piece, player.loger, tables, forge.now);
  // Make starts the relic at level 1, so the cost comes from the last column of row 1.
  EXPECT_EQ(kArtifactRelic.CostAt(piece.level, tables), 30);
  kArtifactRelic.SetLevel(piece, 2, tables);
  Equipment2 expected{.id = "621355968000000000-0",
                      .area = "法宝",
                      .level = 2,
                      .nick = "宝塔",
                      .baseAttack = 20,
                      .defence = 30,
                      .maxHp = 40,
                      .attackPoint = 50,
                      .defencePoint = 70,
                      .hpPoint = 60,
                      .allPoint = 80,
                      .finalHit = 0.5f,
                      .quality = 1,
                      .made = "系统",
                      .icon = "F110"};
  // Taken last, since the digest depends on the values set above.
  expected.mde = expected.GetMde();
  EXPECT_EQ(piece, expected);
  // Row 2 does list a cost of 90, but there is no row 3 to buy.
  EXPECT_FALSE(kArtifactRelic.CostAt(piece.level, tables));

  Equipment2 weapon;
  kHiddenWeaponRelic.Make(weapon, player.loger, tables, forge.now);
  // The column that gives the artifact finalHit gives the hidden weapon attackP.
  EXPECT_EQ(weapon.attackP, 0.25f);
  EXPECT_EQ(weapon.finalHit, 0);
}

TEST_F(Equipment, TheDetailTextComparesABagPieceAndListsAWornOnesGems) {
  const Equipment2 piece{.area = "战盔",
                         .level = 10,
                         .nick = "盔",
                         .baseDefence = 90,
                         .defence = 10,
                         .finalHit = 0.05f,
                         .lvReduce = 15,
                         .quality = 5,
                         .zhuling = 2};
  // The worn helmet rates 1000^0.61 = 67 and the bag piece (90 + 10)^0.61 = 16, hence the drop of
  // 51 in the text.
  player.equipList[slot::kHelmet] = {.area = "战盔", .baseDefence = 1000};
  player.gemList[slot::kHelmet].Id(2) = "90101";
  player.gemList[slot::kHelmet].Att(2) = 5;
  const std::string affixes =
      "\n<color=green>防御 +15</color>  <color=blue>+20%</color>\n<color=#ccff00ff>最终伤害 +5.0%</color>"
      "\n<color=green>穿戴等级 -15</color>";
  EXPECT_EQ(
      DescribeEquipment(piece, PiecePlace::Bag, player, tables, 2),
      "<color=#FF0000>盔</color></size>\n战力：16<color=green>↓51</color></size>\n穿戴等级：10\n类别：战盔[防御]"
      "\n<color=#ee0099>基础防御:90</color>" +
          affixes);
  // Strengthening belongs to the slot, not the piece. At level 1 the factor 1.5 turns the base of
  // 90 into 135, and the title gains a +1.
  player.strongList[slot::kHelmet] = 1;
  // A worn piece is not compared with itself; its gems are listed instead. Holes are numbered from
  // 1, so gem index 2 appears as 孔3.
  EXPECT_EQ(DescribeEquipment(piece, PiecePlace::Worn, player, tables, 2),
            "+1 <size=30><color=#FF0000>盔</color></size>\n战力：16</size>\n穿戴等级：10\n类别：战盔[防御]"
            "\n<color=#ee0099>基础防御:135</color><color=#66ccff> +50%" +
                affixes + "\n孔3: <color=#3DFF00>力量石</color>");
}

}  // namespace
}  // namespace stillpeak
