/*
 * Uses items from the bag through their detail page and checks what they give, what they cost and
 * what is refused. A test stocks the bag, opens the list, picks items by their shown names and
 * types a count. Most effects are read back after a restart, so they must also have been saved.
 * Large counts mute messages and hold back saving for a while, and several tests check that both
 * come back.
 */
#include <climits>

#include "inventory/knapsack.hpp"
#include "shell/hello_bmob.hpp"
#include "support/bag_journey.hpp"

namespace stillpeak {
namespace {

using namespace item_id;
using testing::Contains;
using testing::HasSubstr;

class ItemUseJourney : public BagJourney {
 protected:
  // The detail page stays open while some of the stack is left, so it is closed before the next
  // pick. The text is typed even when empty, so that no count from an earlier use remains in the
  // field.
  void Use(const std::string& name, const std::string& typed = "") {
    Dismiss();
    if (Shown("ShowItem")) Click("ShowItem/Close");
    Pick(name);
    Type("ShowItem/InputField", typed);
    Click("ShowItem/Use");
  }
};

TEST_F(ItemUseJourney, AnyTextIsACount) {
  Play(1, [](PlayerCopy&, Bag& bag) { Stock(bag, "64116", 30); });
  const std::int64_t coins = Player().lingshi;
  OpenBag("Prop");
  // Empty, negative, non-numeric and overflowing text each use one item, taking 30 down to 26. The
  // plain 3 then takes three and leaves 23.
  const std::pair<const char*, int> cases[] = {
      {"", 29}, {"-4", 28}, {"两个", 27}, {"99999999999", 26}, {"3", 23}};
  for (const auto& [typed, left] : cases) {
    Use("10万KB", typed);
    EXPECT_EQ(Count("64116"), left) << typed;
  }
  EXPECT_THAT(Text("ShowItem/Title"), HasSubstr("*23"));
  Look("item_detail");
  // More than is held means all that is held: the remaining 23 go, 30 * 100'000 coins have come in
  // altogether, and the page closes with the stack empty.
  Use("10万KB", "500");
  ExpectTip("使用数量大于10时将自动屏蔽提示信息");
  EXPECT_EQ(Player().lingshi, coins + 30 * 100'000);
  EXPECT_FALSE(Shown("ShowItem"));
}

TEST_F(ItemUseJourney, EffectsLastBeyondARestart) {
  Play(130, [](PlayerCopy& player, Bag& bag) {
    for (const char* id :
         {kGoldMonthCard, kPotentialPill, kSwordArt, "80801", "71201", "70221", kNewcomerPack}) {
      Stock(bag, id, 20);
    }
    player.canSignPoint = 0;
  });
  OpenBag("Prop");
  Use("黄金月卡", "11");
  // A count above ten mutes the messages during the batch. Saving, tips and toasts must all be on
  // again once it is done.
  EXPECT_TRUE(Knapsack2::instance->save && HelloBmob2::instance->isShowtip &&
              HelloBmob2::instance->isShowtoast);
  Use("无双潜能丹", "1");
  Use("1级天罡礼包", "2");
  Use("普通装备箱", "12");
  Use("萌新冲级礼包");
  EXPECT_EQ(Tips().size(), 8u);
  Dismiss();
  Click("ShowItem/Close");
  Click("Bag/TopFunction/Book");
  Use("狂风剑法");
  Click("ShowItem/Close");
  Click("Bag/TopFunction/Other");
  Use("青衫剑客");
  EXPECT_EQ(Player().loger.goldCard, 30);

  Restart();
  // Some items ignore the typed count. Of the month cards only one is taken although 11 was typed,
  // while the potential pills go all at once although 1 was typed, giving 20 * 100 points.
  EXPECT_EQ(Count(kGoldMonthCard), 19);
  EXPECT_EQ(Count(kPotentialPill), 0);
  EXPECT_EQ(Player().canSignPoint, 20 * 100);
  EXPECT_EQ(Count(kTianGangStone), 320);
  EXPECT_EQ(LiveBag().equipmentlist.size(), 12u + 8u);
  EXPECT_EQ(Player().skilllist[0].id, kSwordArt);
  EXPECT_THAT(Player().loger.iconlist, Contains("801"));
}

TEST_F(ItemUseJourney, PillsAndCardsChangeTheCharacter) {
  Play(50, [](PlayerCopy& player, Bag& bag) {
    for (const char* id : {kPointResetPill, "64104", "64105"}) Stock(bag, id, 5);
    player.signAttack = 7;
  });
  Run([] { Player().signlist = {Today()}; });
  const bool sex = Player().sex;
  OpenBag("Prop");
  Use("洗髓丹", "3");
  ExpectTip("属性重置完毕");
  // Each pill flips the value, so an odd number is needed to see a change: two would cancel out.
  Use("转性丹", "3");
  Use("签到重置卡");
  ExpectTip("可以再次签到");
  EXPECT_TRUE(Shown("Other/DongFuPanel"));
  EXPECT_EQ(Player().signlist.back(), "2023/06/23");

  Restart();
  EXPECT_EQ(Player().signAttack, 0);
  EXPECT_NE(Player().sex, sex);
  // Three were typed but one was spent, as a single pill resets everything.
  EXPECT_EQ(Count(kPointResetPill), 4);
  EXPECT_EQ(Count("64104"), 2);
}

TEST_F(ItemUseJourney, ARefusedItemIsKept) {
  Play(100, [](PlayerCopy&, Bag& bag) {
    for (const char* id : {"65024", "64105", kDragonYearBox, kRenameCard}) Stock(bag, id, 20);
  });
  Run([] { Player().signlist.clear(); });
  OpenBag("Prop");
  Use("特级潜能丹");
  ExpectTip("物品等级过高无法使用");
  Use("签到重置卡");
  ExpectTip("还没有签到记录");
  Use("龙年礼盒");
  ExpectTip("需要在新设备上签到3天");
  // The card opens the rename dialog and is kept for now. The typed 20 would start a muted batch,
  // so saving must still be on afterwards.
  Use("改名卡", "20");
  EXPECT_TRUE(Shown("OtherPanel/ChangeNick"));
  EXPECT_TRUE(Knapsack2::instance->save);
  for (const Item2& item : LiveBag().itemlist) EXPECT_EQ(item.Count(), 20) << item.nick;
}

TEST_F(ItemUseJourney, PillPointsSaturate) {
  // At 100 points each these come to 3,000,000,000, above INT_MAX at 2,147,483,647, so the sum
  // must stop there and not wrap round.
  Play(1, [](PlayerCopy&, Bag& bag) { Stock(bag, kPotentialPill, 30'000'000); });
  OpenBag("Prop");
  Use("无双潜能丹");
  EXPECT_EQ(Player().canSignPoint, INT_MAX);
}

TEST_F(ItemUseJourney, BlindBoxesAnnounceAMilestoneInAMutedBatchAndStayShutOnWindows) {
  Play(100, [](PlayerCopy& player, Bag& bag) {
    Stock(bag, kDragonYearBox, 25);
    // Twenty more boxes take the count from 90 to 110. The hundredth falls inside the batch, and
    // its tip must appear although a batch of this size is muted.
    player.loger.newYear = 90;
  });
  Run([] { Player().loger.bug5 = 3; });
  OpenBag("Prop");
  Use("龙年礼盒", "20");
  ExpectTip("龙年专属宠物");
  ExpectLog("当前开启<color=red>龙年礼盒</color>个数为：110");

  // Set before the restart so that the next run starts on the other platform. The refused box
  // leaves the 5 of 25 that the batch did not open.
  options.platform = engine::PlatformKind::Windows;
  Restart();
  ClearScreen();
  OpenBag("Prop");
  Use("龙年礼盒");
  ExpectTip("电脑端无法进行此操作");
  EXPECT_EQ(Count(kDragonYearBox), 5);
  EXPECT_THAT(Player().loger.petlist, Contains("DragonsYear1"));
}

}  // namespace
}  // namespace stillpeak
