/*
 * Checks the figures and the descriptions of the divine outfit. Wearing dresses a player from a
 * list of levels, one for each slot, where 0 leaves the slot as it was. The tests then read the
 * set's bonus and the counts out of the finished texts.
 */
#include "inventory/rules/divine_outfit.hpp"

#include <gmock/gmock.h>

#include "core/player.hpp"

namespace stillpeak {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;

PlayerCopy Wearing(const std::array<int, kOutfitSlotCount>& levels) {
  PlayerCopy player;
  for (int index = 0; index < kOutfitSlotCount; ++index) {
    if (levels[index] > 0) player.shenZhuang[index] = MakeShengZhuang(levels[index]);
  }
  return player;
}

TEST(DivineOutfit, EveryLevelDoublesValuesAndPrice) {
  EXPECT_THAT(MakeShengZhuang(1), FieldsAre(3000, 3000, 3000, 1170, 1));
  // Seven doublings: 3000 × 128 = 384'000 and 1170 × 128 = 149'760. The price grows alike, from 50
  // to 6400.
  EXPECT_THAT(MakeShengZhuang(8), FieldsAre(384'000, 384'000, 384'000, 149'760, 8));
  EXPECT_EQ(OutfitStepCost(0), 50);
  EXPECT_EQ(OutfitStepCost(7), 6400);
}

TEST(DivineOutfit, TheLowestOfEightPiecesSetsTheBonus) {
  PlayerCopy player = Wearing({3, 3, 4, 5, 8, 8, 8, 8, 0, 0});
  player.jdfy = 10;
  EXPECT_THAT(DescribeOutfitSet(player), EndsWith("全属性+24%\n绝对防御Lv.1"));
  // The piece has level 4, and six of the eight reach at least that, hence 6/8.
  EXPECT_THAT(DescribeOutfitPiece(player, 2),
              AllOf(HasSubstr("<size=30>霸王の戒指"), HasSubstr("【霸王套装】(6/8)"),
                    HasSubstr("<color=#666559>神舞の项链</color>\n<color=green>霸王の戒指"),
                    HasSubstr("每隔10回合")));
  EXPECT_THAT(DescribeOutfitSet(Wearing({8, 8, 8, 8, 8, 8, 8, 8, 0, 0})), EndsWith("124%\n绝对防御MAXLV"));
}

TEST(DivineOutfit, MountAndHaloStandOutsideTheSet) {
  const PlayerCopy player = Wearing({0, 0, 0, 0, 0, 0, 0, 0, 8, 8});
  EXPECT_THAT(DescribeOutfitTotals(player), EndsWith("力量+0\n体力+0\n耐力+0\n全属性+0"));
  EXPECT_THAT(DescribeOutfitPiece(player, 9),
              AllOf(HasSubstr("力量+384000"), HasSubstr("(0/8)"), HasSubstr("3级套装属性可激活")));
}

}  // namespace
}  // namespace stillpeak
