/*
 * Plays through the bag: paging, filters, item details, recycling, paying with items and closing.
 * Each test fills the bag in the callback given to Play, acts through the screen, and in most
 * cases restarts to compare the saved bag and player with what was shown. The tests also fix what
 * must survive: locked pieces, entries the game does not know, and goods named in a price that
 * cannot be paid in full.
 */
#include "core/item_ids.hpp"
#include "inventory/items.hpp"
#include "support/bag_journey.hpp"

namespace stillpeak {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(BagJourney, PagesSortsAndCollects) {
  Play(100, [](PlayerCopy& player, Bag& bag) {
    // The fixed seed gives the same 50 pieces on each run, which the looks depend on. Their base
    // levels run from 90 to 237 in steps of 3.
    Random random(3);
    for (int i = 0; i < 50; ++i) {
      bag.equipmentlist.push_back(
          GenerateDrop(90 + i * 3, "", {player, ShippedTables(), DateTime(2025, 1, 1), random}));
    }
    // The added 1 keeps the count above zero for rows priced under 1000, so each item in the table
    // is in the bag.
    for (const Item2& row : ShippedTables().itemlist) Stock(bag, row.id, row.LSprice / 1000 + 1);
  });
  OpenBag("Equipment");
  EXPECT_EQ(Text("Bag/BagSize/Text"), "背包：50/100");
  Look("bag_equipment");
  Click("Bag/DownPage");
  Click("Bag/DownPage");
  ExpectLog("已经是最后一页了");
  EXPECT_EQ(CellsShown(), 8);
  Click("Bag/UpPage");

  Click("Bag/Sort");
  Look("bag_sort");
  // With nothing locked the filter only logs a message, and the cells can still be pressed. The
  // choice stays in force, though: once a piece is locked, it is the only cell shown, and it is
  // again after the restart.
  Click("Bag/Sort/SortPanel/ELocak");
  ExpectLog("当前背包没有上锁的装备");
  Click(Cell(3) + "/Icon");
  Look("bag_piece");
  Click("ShowEquipment/Lock");
  EXPECT_EQ(Text("ShowEquipment/Lock"), "解锁");
  Click("ShowEquipment/Close");
  EXPECT_EQ(CellsShown(), 1);

  // Material is last because the Pick that follows looks for its item on the tab left open.
  for (const std::string tab : {"Collection", "Prop", "Gem", "Book", "Other", "Material"}) {
    Click("Bag/TopFunction/" + tab);
    Look("bag_" + tab);
  }
  Pick("铸灵石");
  EXPECT_EQ(Text("ShowItem/Title_01"), "<color=red>使用等级：500</color>");
  EXPECT_FALSE(Shown("ShowItem/Use"));
  Click("ShowItem/Collection");

  Restart();
  ClearScreen();
  // No tab is pressed here: the bag opens with the collected item in its first cell.
  Click("DownFunction/Bag");
  EXPECT_THAT(Text(Cell(0) + "/Nick"), HasSubstr("铸灵石"));
  Click("Bag/TopFunction/Equipment");
  EXPECT_EQ(CellsShown(), 1);
}

TEST_F(BagJourney, RecyclesByQualityAndLevelButNeverALockedPiece) {
  Play(100, [](PlayerCopy& player, Bag& bag) {
    AddSword(player, bag, 100, 1);
    // This piece matches both recycling rules used below, quality 1 and level 110 or less, so only
    // its lock can save it.
    AddSword(player, bag, 100, 1).lockItem = true;
    AddSword(player, bag, 110);
    AddSword(player, bag, 120);
  });
  const std::int64_t coins = Player().lingshi;
  OpenBag("Equipment");
  Click("Bag/SetBag");
  Click("Bag/SetBagPanel/Clear2/Toggle");
  ExpectLog("设置成功，系统将会自动分解所有蓝色品质的装备");
  Look("bag_settings");
  Click("Bag/SetBagPanel/MorePower");
  Accept("自身等级+100级");
  ExpectTip("变更成功");
  Click("Bag/SetBagPanel/Clear100");
  Click("Bag/SetBagPanel/Clear1");
  ExpectLog("共回收1件装备，获得K币*50");

  const std::string chooser = "Bag/SetBagPanel/ClearAllLevel/SelectLevel";
  Click("Bag/SetBagPanel/ClearAllLevel");
  Look("bag_levels");
  // Only the 110 sword goes, for 275 coins. The second round finds nothing, though the locked
  // level 100 sword is still in the bag.
  Click(chooser + "/Button_0");
  Accept("是否回收装备等级<=110级的所有装备");
  EXPECT_FALSE(Shown(chooser));
  Click("Bag/SetBagPanel/ClearAllLevel");
  Click(chooser + "/Button_0");
  Sure();
  ExpectTip("背包中没有等级<=110级的装备");
  Click(chooser + "/Return");
  Click("Bag/SetBagPanel/Return");
  EXPECT_EQ(Player().lingshi, coins + 50 + 275);

  Restart();
  // The locked level 100 sword and the level 120 one remain. The bag started without star-up
  // stones, so the one counted next came from recycling.
  EXPECT_EQ(LiveBag().equipmentlist.size(), 2u);
  EXPECT_EQ(Count(item_id::kStarUpStone), 1);
  EXPECT_TRUE(Player().loger.clearlist[1]);
  EXPECT_FALSE(Player().loger.contrast);
  EXPECT_EQ(Player().loger.maxDropLv, 100);
}

// Of the 230 swords, 10 have quality 1 and are recycled. The 220 left are still over the limit of
// 200, yet opening the tab afterwards must not ask again.
TEST_F(BagJourney, ACrowdedBagOffersToRecycleUntilAccepted) {
  Play(10, [](PlayerCopy& player, Bag& bag) {
    for (int i = 0; i < 230; ++i) AddSword(player, bag, 10, i < 10 ? 1 : 2);
  });
  Click("DownFunction/Bag");
  Accept("超过200件");
  Accept("超过200件");
  Click("Bag/TopFunction/Equipment");
  EXPECT_THAT(Tips(), IsEmpty());
  EXPECT_EQ(LiveBag().equipmentlist.size(), 220u);
}

TEST_F(BagJourney, StrangeEntriesAreShownRefusedAndKept) {
  Play(200, [](PlayerCopy& player, Bag& bag) {
    Equipment2& piece = AddSword(player, bag, 10, 77);
    // An area and an icon that fit no slot: the piece can be looked at, but wearing it and raising
    // its star are both refused.
    piece.area = piece.icon = "扇子";
    Stock(bag, item_id::kStarUpStone, 99);
    Stock(bag, item_id::kPotentialPill, 2);
    // The id is changed after stocking, so this entry has no row in the item table. It must be the
    // last one stocked for back() to reach it.
    bag.itemlist.back().id = "404";
  });
  OpenBag("Equipment");
  Click(Cell(0) + "/Icon");
  Click("ShowEquipment/Use");
  ExpectTip("无法穿戴");
  Click("ShowEquipment/UpStar");
  Sure();
  ExpectTip("不支持升星");
  Click("ShowEquipment/Close");
  Click("Bag/TopFunction/Prop");
  Click(Cell(0) + "/Icon");
  EXPECT_FALSE(Shown("ShowItem/Use"));

  Restart();
  EXPECT_EQ(LiveBag().equipmentlist.size(), 1u);
  EXPECT_EQ(Count("404"), 2);
  // The refused star upgrade must not have used up any of the 99 stones.
  EXPECT_EQ(Count(item_id::kStarUpStone), 99);
}

TEST_F(BagJourney, APriceIsPaidWholeOrNotAtAll) {
  using namespace item_id;
  Play(1, [](PlayerCopy&, Bag& bag) { Stock(bag, kFeather, 3); });
  Run([] {
    // The feathers would suffice but the pill is missing, so nothing may be taken. The second call
    // proves it, as it needs all three feathers again.
    EXPECT_FALSE(PayItems({{kFeather, 3}, {kPetPill, 1}}));
    GiveItem(kPetPill, 2);
    EXPECT_TRUE(PayItems({{kFeather, 3}, {kPetPill, 1}}));
  });
  ExpectLog("增加了 2 个 " + ItemName(kPetPill));
  ExpectLog("消耗了 3 个 " + ItemName(kFeather));
  EXPECT_EQ(Count(kFeather), 0);
  EXPECT_EQ(Count(kPetPill), 1);
}

TEST_F(BagJourney, ClosesToTheFightAsATabAndOverABattle) {
  Play();
  OpenBag("Equipment");
  Look("bag_empty");
  Click("Bag/Close");
  EXPECT_FALSE(Shown("Bag"));
  // Pressing Start straight after closing the bag shows that Close led to the fight tab; below,
  // over a running battle, it returns to that battle.
  Click("Fight/Start");
  Dismiss();

  Click("Fight/Fighting/Bag");
  Click("Bag/TopFunction/Prop");
  Click("Bag/Close");
  EXPECT_FALSE(Shown("Bag"));
  EXPECT_TRUE(Shown("Fight/Fighting"));
}

}  // namespace
}  // namespace stillpeak
