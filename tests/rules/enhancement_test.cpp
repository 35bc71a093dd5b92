/*
 * Checks how a try to enhance a slot ends, how tries are counted, what pity is worth, and which
 * limits and blessings apply. PlayerAt fixes the player's luck and kRates the chance, so every
 * outcome can be worked out beforehand. A try compares the two and, on failure, looks for a reason
 * to keep the level before it takes one away.
 */
#include "inventory/rules/enhancement.hpp"

#include <gmock/gmock.h>

#include "core/item_ids.hpp"
#include "core/player.hpp"
#include "core/table.hpp"
#include "inventory/rules/blessing_items.hpp"

namespace stillpeak {
namespace {

using enum EnhanceOutcome;
using namespace item_id;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Optional;

constexpr int kSlot = 2;
// Luck values that fail at the test's rate. Only one that is no multiple of three can soften a failure.
constexpr int kHardFailure = 9000;
constexpr int kSoftFailure = 9001;

const Table kRates("0^1000");  // 10 % at every level

// All luck values are equal, so it does not matter where the slot's cursor stands, nor that a try
// moves it on.
PlayerCopy PlayerAt(int level, int luck, int otherSlots = 0) {
  PlayerCopy player;
  player.strongList.fill(otherSlots);
  player.strongList[kSlot] = level;
  player.fo.assign(1008, luck);
  return player;
}

TEST(Enhancement, LuckLevelBlessingAndPityDecideATry) {
  const struct {
    int level;
    int luck;
    EnhanceOutcome outcome;
    // A hard failure costs a level from 12 upwards, but not at 30 or 38; from 31 it leads back to
    // 30.
    int levelAfter;
    // With kTianGangStone a luck of 2499 succeeds, far beyond the table's 1000. 2502 fails, and as
    // a multiple of three it cannot be softened.
    const char* blessing = "";
    // For several stones this is the rate that replaces the table's: with 300 a luck of 300 fails,
    // though it is below 1000. For kLastCappedStone it is the level granted, so 25 becomes 40.
    int useMax = 0;
    // The limit has to be exceeded: at level 29 a pity of 250'000'000 still drops, and one more
    // keeps the level.
    std::int64_t pity = 0;
    // Luck softens a failure while all levels sum to at most 250: 19 + 11 × 21 = 250. At level 20
    // the sum is 251, and it takes a pity of 50'000'000 as well.
    int otherSlots = 0;
  } kCases[] = {
      {5, 999, Raised, 6},
      {5, 1000, TooLowToDrop, 5},
      {11, kHardFailure, TooLowToDrop, 11},
      {12, kHardFailure, Dropped, 11},
      {12, kSoftFailure, KeptByLuck, 12},
      {19, kSoftFailure, KeptByLuck, 19, "", 0, 0, 21},  // the levels sum to 250
      {20, kSoftFailure, Dropped, 19, "", 0, 49'999'999, 21},
      {20, kSoftFailure, KeptByLuck, 20, "", 0, 50'000'000, 21},
      {26, kHardFailure, Dropped, 25},
      {30, kHardFailure, KeptAtSafeLevel, 30},
      {31, kHardFailure, Dropped, 30},
      {38, kHardFailure, KeptAtSafeLevel, 38},
      {29, kHardFailure, Dropped, 28, "", 0, 250'000'000},
      {29, kHardFailure, KeptByPity, 29, "", 0, 250'000'001},
      {31, kHardFailure, Dropped, 30, "", 0, 1'300'000'000},
      {91, kHardFailure, KeptByPity, 91, "", 0, 3'000'000'001},
      {16, kHardFailure, KeptByBlessing, 16, kBlessingStone},
      {16, 2499, Raised, 17, kTianGangStone},
      {16, 2502, Dropped, 15, kTianGangStone},
      {16, 300, KeptByBlessing, 16, kDiShaStone, 300},
      {21, 4999, Raised, 22, kSchrodingerStone, 5000},
      {99, 9999, Raised, 100, kSuperStone, 10000},
      {25, 9999, Granted, 40, kLastCappedStone, 40},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", luck " << c.luck << ", pity " << c.pity);
    PlayerCopy player = PlayerAt(c.level, c.luck, c.otherSlots);
    EXPECT_EQ(TryEnhancement(player, {kSlot, c.blessing, c.useMax, c.pity}, kRates), c.outcome);
    EXPECT_EQ(player.strongList[kSlot], c.levelAfter);
  }
}

TEST(Enhancement, TriesAreCountedByTheLevelTheyStartFrom) {
  // Luck 0 always succeeds, so the six tries start from levels 29 to 34: one falls into qh0, four
  // into qh30 and one into qh34. The fields count tries, blessing stones and kTianGangStone.
  PlayerCopy player = PlayerAt(29, 0);
  for (const char* blessing : {"", kBlessingStone, "", "", kTianGangStone, kTianGangStone}) {
    TryEnhancement(player, {kSlot, blessing}, kRates);
  }
  const int cursor = player.strongIndex2[kSlot];
  TryEnhancement(player, {kSlot, kLastCappedStone, 40}, kRates);

  EXPECT_THAT(player.loger.qh0, FieldsAre(1, 0, 0));
  EXPECT_THAT(player.loger.qh30, FieldsAre(4, 1, 1));
  EXPECT_THAT(player.loger.qh34, FieldsAre(1, 0, 1));
  EXPECT_THAT(player.loger.qhALL, FieldsAre(6, 1, 2)) << "a talisman is not counted";
  EXPECT_EQ(player.strongIndex2[kSlot], cursor + 1) << "but it uses up a luck value";
}

TEST(Enhancement, PityIsTheWorthOfTheStonesSpent) {
  PlayerCopy player;
  player.logreduce = {{"强化石", -3}, {"祝福石", -20'000}, {"天罡石", -1}, {"地煞石", -50}};
  // The log's counts are negative but the worth is positive, and it needs more than 32 bits.
  EXPECT_EQ(PityValue(player), 6'000'130'000);
}

TEST(Enhancement, CharacterLevelAndCapLimitTheSlot) {
  EXPECT_EQ(EnhancementCeiling(80, 29, ""), std::nullopt);
  EXPECT_THAT(EnhancementCeiling(350, 30, ""), Optional(HasSubstr("角色600级")));
  EXPECT_THAT(EnhancementCeiling(350, 55, ""), Optional(HasSubstr("角色600级")));
  // Character level 350 is stopped at 30, while 351 goes on up to the cap at 90.
  EXPECT_EQ(EnhancementCeiling(351, 89, ""), std::nullopt);
  EXPECT_EQ(EnhancementCeiling(351, 90, kSureStone), "<color=red>恭喜你！强化等级已达上限</color>");
  // Only this stone is let past 90 here, and at 100 it is refused as well.
  EXPECT_EQ(EnhancementCeiling(351, 99, kSuperStone), std::nullopt);
  EXPECT_TRUE(EnhancementCeiling(4000, 100, kSuperStone));
}

TEST(Enhancement, BlessingItemsAreOfferedWithinTheirLevels) {
  Bag bag;
  for (const char* id : {"50118", "50117", "50116", "50110", "50109", "50108", "50102", "50101"}) {
    Item2& item = bag.itemlist.emplace_back();
    item.id = id;
    item.smallType = item.id == kEnhanceStone ? "强化材料" : "祝福材料";
    // This is the level the stone would grant, so a slot already at 25 has no use for it.
    item.useMax = item.id == kLastCappedStone ? 25 : 0;
  }
  const auto offered = [&](int level) {
    std::vector<std::string> ids;
    for (const Item2& item : UsableBlessings(bag, level)) ids.push_back(item.id);
    return ids;
  };
  // The offers keep the order of the bag, and 50101, which is no blessing, appears in none of
  // them.
  EXPECT_THAT(offered(19), ElementsAre("50116", "50108", "50102"));
  EXPECT_THAT(offered(20), ElementsAre("50118", "50116", "50109", "50102"));
  EXPECT_THAT(offered(25), ElementsAre("50118", "50117", "50110", "50102"));
}

}  // namespace
}  // namespace stillpeak
