/*
 * Drives the equipment screens as a player would: each test seeds a character and a bag, clicks
 * through the panels and dialogs, then restarts and reads the saved state, so a change that is
 * shown but not stored fails. One helper opens the first bag cell and the other the worn sword;
 * both lead to the same ShowEquipment panel.
 */
#include "inventory/knapsack.hpp"
#include "support/bag_journey.hpp"

namespace stillpeak {
namespace {

using namespace item_id;
using testing::HasSubstr;

class EquipmentJourney : public BagJourney {
 protected:
  void ShowFirstPiece() {
    OpenBag("Equipment");
    Click(Cell(0) + "/Icon");
  }

  void ShowWornSword() {
    Click("DownFunction/Role");
    Click("Role/RolePanle/Equipment/Equipment_00/ButtonNoText");
  }

  static const Equipment2& WornSword() { return Player().equipList[slot::kSword]; }
};

TEST_F(EquipmentJourney, WearsABetterPieceAndSellsTheOld) {
  // A level 300 sword with a reduction of 200 just suits a level 100 character, as 300 - 200 =
  // 100.
  Play(100, [](PlayerCopy& player, Bag& bag) { AddSword(player, bag, 300).lvReduce = 200; });
  OpenBag("Equipment");
  EXPECT_TRUE(Shown(Cell(0) + "/Icon_01"));
  Click(Cell(0) + "/Icon");
  Click("ShowEquipment/Use");
  ExpectLog("已将替换下来的");
  EXPECT_FALSE(Shown(Cell(0) + "/Icon_01"));

  // The old sword now lies in the first cell. Its lock must stop the sale even after the dialog
  // has been confirmed.
  Click(Cell(0) + "/Icon");
  Click("ShowEquipment/Lock");
  Click("ShowEquipment/Sell");
  Sure();
  ExpectTip("此装备已经上锁，无法出售");
  Click("ShowEquipment/Lock");
  Click("ShowEquipment/Sell");
  Accept("确定出售此装备吗？");
  ExpectLog("已经被回收，获得250K币，红色装备额外获得1个");

  Restart();
  EXPECT_EQ(WornSword().level, 300);
  EXPECT_TRUE(LiveBag().equipmentlist.empty());
  EXPECT_EQ(Count(kStarUpStone), 1);
}

TEST_F(EquipmentJourney, AStackedStarDialogNeverChargesAnOldPrice) {
  Play(120, [](PlayerCopy& player, Bag& bag) {
    player.equipList[slot::kSword].star = 4;
    Stock(bag, kStarUpStone, 200);
  });
  ShowWornSword();
  Click("ShowEquipment/UpStar");
  // Opens a second dialog while the first is still unanswered, so both quote 30. Accepting one
  // makes star 5, and the other may then not charge 30 but has to ask anew for 35.
  Run([] { Knapsack2::instance->UpStar(); });
  Accept("是否消耗 30 颗升星石");
  Accept("是否消耗 30 颗升星石");
  EXPECT_EQ(WornSword().star, 5);
  Accept("是否消耗 35 颗升星石");
  Look("worn_piece");
  Click("ShowEquipment/UpStar");
  ExpectTip("星级已经升至最高！");

  Restart();
  EXPECT_EQ(WornSword().star, 6);
  EXPECT_EQ(Count(kStarUpStone), 200 - 30 - 35);
}

TEST_F(EquipmentJourney, ZhuLingStopsAtItsCap) {
  Play(500, [](PlayerCopy& player, Bag& bag) {
    player.equipList[slot::kSword].zhuling = 29;
    Stock(bag, kZhuLingStone, 9);
  });
  const std::string sheet = "OtherPanel/ZhuLingFunction/Image/";
  ShowWornSword();
  Click("ShowEquipment/ZhuLing");
  EXPECT_THAT(Text(sheet + "Title_3"), HasSubstr("9/4"));
  Look("zhuling");
  Click(sheet + "Sure");
  EXPECT_THAT(Text(sheet + "Title_3"), HasSubstr("5/5"));
  // Five stones are left, 9 - 4 = 5, and five are asked, so the refusal comes from the cap and not
  // from a shortage.
  Click(sheet + "Sure");
  ExpectTip("铸灵等级已经达到上限2");
  Click(sheet + "Return");
  EXPECT_FALSE(Shown("OtherPanel/ZhuLingFunction"));

  Restart();
  EXPECT_EQ(WornSword().zhuling, 30);
  EXPECT_EQ(Count(kZhuLingStone), 5);
}

TEST_F(EquipmentJourney, ReforgingTradesAFarPieceForANearOne) {
  Play(455, [](PlayerCopy& player, Bag& bag) {
    AddSword(player, bag, 490);
    Stock(bag, kReforgeStone, 6);
  });
  ShowFirstPiece();
  Click("ShowEquipment/ResetLV");
  Accept("是否要重铸此装备：Lv.490");
  ExpectTip("重铸成功！");
  // The piece now stands 480 - 455 = 25 levels above the character, under the required 30; at 490
  // it stood 35 above.
  Click(Cell(0) + "/Icon");
  Click("ShowEquipment/ResetLV");
  Sure();
  ExpectTip("被重铸的装备至少要超过角色等级30级");

  Restart();
  ASSERT_EQ(LiveBag().equipmentlist.size(), 1u);
  const Equipment2& piece = LiveBag().equipmentlist[0];
  EXPECT_EQ(std::tie(piece.level, piece.area, piece.made), std::make_tuple(480, "长剑", "重铸490"));
  EXPECT_EQ(Count(kReforgeStone), 3);
}

}  // namespace
}  // namespace stillpeak
