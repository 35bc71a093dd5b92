/*
 * Checks the inventory rules for gear: what recycling yields, when a piece may be worn, what
 * upgrades and reforging ask for, and what equipment boxes hold. Sword builds the pieces that fill
 * the bags and the cost table. In the wearing test the same bag and player pass from call to call,
 * so each expectation depends on the calls before it.
 */
#include <gmock/gmock.h>

#include "core/player.hpp"
#include "core/random.hpp"
#include "inventory/rules/equipment_boxes.hpp"
#include "inventory/rules/recycling.hpp"
#include "inventory/rules/upgrade_terms.hpp"
#include "inventory/rules/wearing.hpp"
#include "support/tables.hpp"

namespace stillpeak {
namespace {

using testing::FieldsAre;

Equipment2 Sword(const std::string& id, int level, int quality = kRedQuality) {
  Equipment2 piece;
  piece.id = id;
  // The wearing rules choose the slot by area, so this text must be one they know. The Wearing
  // test overwrites it to reach UnknownSlot.
  piece.area = piece.nick = "长剑";
  piece.level = level;
  piece.quality = quality;
  return piece;
}

TEST(Recycling, PaysByLevelAndQualityAndSparesLockedPieces) {
  // The second field fits level times quality, halved and rounded down: 51 * 3 / 2 = 76. The third
  // grows with the level, from 1 at 199 to 2 at 294.
  EXPECT_THAT(YieldOf(Sword("a", 51, 3)), FieldsAre(1, 76, 0));
  EXPECT_THAT(YieldOf(Sword("a", 199)), FieldsAre(1, 497, 1));
  EXPECT_THAT(YieldOf(Sword("a", 294)), FieldsAre(1, 735, 2));

  Bag bag;
  bag.equipmentlist = {Sword("a", 490), Sword("locked", 10), Sword("high", 500), Sword("b", 51, 3)};
  bag.equipmentlist[1].lockItem = true;
  // "high" stays because 500 fails the filter. "locked" passes it at level 10 but is held back by
  // lockItem, so two pieces are recycled and two remain.
  EXPECT_THAT(Recycle(bag, [](const Equipment2& piece) { return piece.level < 500; }),
              FieldsAre(2, 1225 + 76, 4));
  EXPECT_EQ(bag.equipmentlist.size(), 2u);

  EXPECT_EQ(RecycleThreshold(1000, 0), 1010);
  EXPECT_EQ(RecycleThreshold(1001, 10), 1211);
}

TEST(Wearing, SwapsPiecesAndLeavesZhuLingWithTheSlot) {
  Bag bag;
  PlayerCopy player;
  bag.equipmentlist = {Sword("old", 1), Sword("new", 320), Sword("odd", 1)};
  bag.equipmentlist[0].zhuling = 7;
  bag.equipmentlist[1].lvReduce = 20;
  bag.equipmentlist[2].area = "扇子";

  player.lv = 299;
  EXPECT_EQ(Wear("old", bag, player), WearOutcome::Worn);
  // The first call moved the piece out of the bag into an empty slot, so its id can no longer be
  // found there.
  EXPECT_EQ(Wear("old", bag, player), WearOutcome::NotInBag);
  EXPECT_EQ(Wear("odd", bag, player), WearOutcome::UnknownSlot);
  // lvReduce lowers the level needed: 320 - 20 = 300, so 299 is refused and 300 accepted.
  EXPECT_EQ(Wear("new", bag, player), WearOutcome::LevelTooLow);
  player.lv = 300;
  EXPECT_EQ(Wear("new", bag, player), WearOutcome::Swapped);

  EXPECT_EQ(player.equipList[slot::kSword].id, "new");
  EXPECT_EQ(player.equipList[slot::kSword].zhuling, 7);
  ASSERT_EQ(bag.equipmentlist.size(), 2u);
  EXPECT_EQ(bag.equipmentlist.back().id, "old");
  // The value belongs to the slot: the new piece takes over the 7, and the old one still carries
  // it back to the end of the bag.
  EXPECT_EQ(bag.equipmentlist.back().zhuling, 7);
}

TEST(UpgradeTerms, StarsAndZhuLingGrowDearer) {
  const struct {
    int star, level;
    std::optional<int> cost;
  } cases[] = {{0, 250, 10}, {2, 300, 40}, {5, 450, 105}, {5, 1000, 315}, {6, 10, {}}, {-1, 10, {}}};
  for (const auto& [star, level, cost] : cases) {
    Equipment2 piece = Sword("a", level);
    piece.star = star;
    // An empty optional means no further star can be bought, which holds for 6 and also for an
    // invalid -1.
    EXPECT_EQ(StarCost(piece), cost) << star << " at " << level;
  }

  Equipment2 piece;
  piece.zhuling = 19;
  EXPECT_EQ(ZhuLingCost(piece), 3);
  piece.made = origin::kSystem;
  // The same zhuling of 19 costs three times as much on a piece of system origin.
  EXPECT_EQ(ZhuLingCost(piece), 9);
}

TEST(UpgradeTerms, ReforgingAimsAboveTheCharacter) {
  // The text holds a pair that is not numeric and ends in a separator; neither may upset the
  // lookups. Level 609 aims at 670, a value found in this table.
  const Table overrides("60^660&70^670&x^y&10^460&");
  const std::pair<int, ReforgeTerms> cases[] = {
      {50, {0, 1, 50}},    {290, {10, 1, 310}}, {385, {20, 2, 410}}, {455, {30, 3, 480}},
      {465, {30, 3, 500}}, {500, {40, 4, 540}}, {609, {50, 5, 670}},
  };
  for (const auto& [level, terms] : cases) EXPECT_EQ(ReforgeTermsAt(level, overrides), terms) << level;
}

TEST(EquipmentBoxes, GiveRedPiecesOfTheirOwnLevels) {
  PlayerCopy player;
  player.lv = 57;
  Random random(1);
  const Forge forge{player, ShippedTables(), DateTime(2025, 1, 1), random};
  Item2 pack;
  pack.nick = "萌新冲级礼包";
  pack.att = 300;
  pack.useLevel = 20;

  const Equipment2 boxed = PieceOfBox(pack, forge);
  EXPECT_EQ(std::tie(boxed.level, boxed.quality, boxed.area), std::make_tuple(350, kRedQuality, "短裤"));

  std::string names;
  for (const Equipment2& piece : PiecesOfRushPack(pack, forge)) {
    names += piece.nick + " ";
    EXPECT_EQ(piece.level, 20);
    // The pieces carry the pack's useLevel of 20 yet have the base value of a piece aimed at its
    // att of 300. SlotOf is dereferenced unchecked, so each area must map to a slot.
    EXPECT_EQ(piece.BaseValue(), GenerateAimed(300, "", SlotCodeOf(*SlotOf(piece)), forge).BaseValue());
  }
  EXPECT_EQ(names,
            "萌新の战盔 萌新の项链 萌新の戒指 萌新の玉佩 萌新の战靴 萌新の长剑 萌新の铠甲 萌新の短裤 ");
}

}  // namespace
}  // namespace stillpeak
