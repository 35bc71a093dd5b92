// The hub of the Other tab, and what it leads to of the inventory: the shop, gem merging and the artifact.

#include "core/equipment_upgrades.hpp"
#include "support/bag_journey.hpp"

namespace stillpeak {
namespace {

using namespace item_id;
using testing::IsEmpty;
using CaveJourney = BagJourney;

const std::string kHub = "Other/DongFuPanel/";
const std::string kShop = "Other/LSShop";

// Each locked door must answer with its own tip. Gem merging opens for a new character too, but
// refuses inside: three equal gems are needed, and merging all at once waits for level 200.
TEST_F(CaveJourney, ANewCharacterIsToldWhenEachDoorOpens) {
  Play();
  Click("DownFunction/Other");
  Look("cave_new");
  const std::pair<std::string, const char*> doors[] = {
      {"Other/TopFunction/JingJie", "40级开启境界"}, {"Other/TopFunction/RongYu", "190级开启荣誉"},
      {kHub + "Shop/Shop", "25级开放KB商店"},        {kHub + "Shop/RiChang", "120级开启日常任务"},
      {kHub + "ShenZhuang/QingLong", "350级开放"},   {kHub + "ShenZhuang/ArtifactLV", "还没有此装备"},
      {kHub + "ShenZhuang/AnQiLV", "180级开放暗器"},
  };
  for (const auto& [door, refusal] : doors) {
    Click(door);
    ExpectTip(refusal);
  }
  Click(kHub + "Shop/GemMerge");
  Click("Other/GemMerge/Button_00");
  ExpectTip("三个同等级同类型的宝石");
  Click("Other/GemMerge/Button_08");
  ExpectTip("200级开放一键合成");
  Click("Other/GemMerge/Return");
  EXPECT_FALSE(Shown("Other/GemMerge"));
}

TEST_F(CaveJourney, TheRealmTabGrantsTheBuffOnceAndTakesItAt500) {
  // The buff is switched off first, so that the visit to the tab is what grants it.
  Play(250, [](PlayerCopy& player, Bag&) { player.wsbuff = false; });
  Click("DownFunction/Other");
  Click("Other/TopFunction/JingJie");
  ExpectTip("300级时自动失效");
  // A second visit must stay silent, which shows that the buff is not granted again.
  Click("Other/TopFunction/JingJie");
  EXPECT_THAT(Tips(), IsEmpty());
  // The level is set directly and the tab visited again; the visit must announce the new realm and
  // leave the buff off.
  Run([] { Player().lv = 500; });
  Click("Other/TopFunction/JingJie");
  ExpectTip("你已进入真气境");
  EXPECT_FALSE(Player().wsbuff);
}

TEST_F(CaveJourney, TheShopSellsWithinItsLimits) {
  Play(200, [](PlayerCopy& player, Bag&) { player.lingshi = 100'000'000; });
  const std::string box = kShop + "/ShowShopItem/";
  // Read after the game has started, so the price check does not rely on the sum set in Play.
  const std::int64_t coins = Player().lingshi;
  Click("DownFunction/Other");
  Click(kHub + "Shop/Shop");
  Look("shop");
  Pick("狂风剑法", kShop);
  Look("shop_item");
  // The skill can be bought once, so the order for ten is cut to one and charges a single price.
  // The next try is refused.
  Click(box + "BuyTen");
  EXPECT_EQ(Player().lingshi, coins - ShippedTables().Item(kSwordArt).LSprice);
  Click(box + "BuyOne");
  ExpectTip("该技能只能购买1次");
  Click(box + "Close");

  Click(kShop + "/TopFunction/Other");
  Look("shop_packs");
  Click(kShop + "/TopFunction/Gem");
  ExpectTip("邪魔宝石获取途径有限");
  Pick("一级力量宝石", kShop);
  Click(box + "BuyHundred");
  Click(box + "Close");

  Click(kShop + "/TopFunction/HeadIcon");
  const int decorations = CellsShown(kShop);
  Pick("金阙头像框", kShop);
  // A hundred frames cost more than the character owns, so the order is refused whole. One can be
  // paid for, and it then leaves the list, as decorations are sold once.
  Click(box + "BuyHundred");
  ExpectTip("以赚取更多的财富");
  Click(box + "BuyOne");
  EXPECT_EQ(CellsShown(kShop), decorations - 1);
  Click(kShop + "/DownPage");
  Look("shop_empty");
  Click(kShop + "/Return");

  Restart();
  EXPECT_EQ(Count(kSwordArt), 1);
  EXPECT_EQ(Count(kStrengthGem1), 100);
  // One entry for each of the three things bought: the skill, the gems and the frame. The frame is
  // also recorded in buyIcon.
  EXPECT_EQ(Player().shop.size(), 3u);
  EXPECT_EQ(Player().loger.buyIcon.size(), 1u);
}

// Merging turns three gems into one of the next level and carries on upwards: 28 become 9 with 1
// left over, 9 become 3, and 3 become 1 of the fourth level.
TEST_F(CaveJourney, GemsMergeAndEvilOnesOnlyByTheirLevelsButton) {
  Play(200, [](PlayerCopy&, Bag& bag) {
    Stock(bag, kStrengthGem1, 28);
    Stock(bag, kEvilGem2, 7);
  });
  Click("DownFunction/Other");
  Click(kHub + "Shop/GemMerge");
  Look("gem_merge");
  Click("Other/GemMerge/Button_08");
  // Counted before ExpectTip, so the warning about evil gems is known to be the only message.
  EXPECT_EQ(Tips().size(), 1u);
  ExpectTip("不包括邪魔宝石");
  EXPECT_EQ(Count(kEvilGem2), 7);
  // The button for a single level does take evil gems: 7 give 2 of the next level and leave 1.
  Click("Other/GemMerge/Button_01");
  EXPECT_THAT(Tips(), IsEmpty());

  Restart();
  EXPECT_EQ(Count(kStrengthGem1), 1);
  EXPECT_EQ(Count("90104"), 1);
  EXPECT_EQ(Count(kEvilGem2), 1);
  EXPECT_EQ(Count(kEvilGem3), 2);
}

TEST_F(CaveJourney, TheArtifactRisesToItsLastRowAndNoFurther) {
  const LoadConfig& tables = ShippedTables();
  const int top = tables.artifact.LastIndex();
  // The price of the step from the row before the last; value() throws if the table has none, so a
  // wrong row ends the test here.
  const int cost = kArtifactRelic.CostAt(top - 1, tables).value();
  Play(400, [&](PlayerCopy& player, Bag& bag) {
    Equipment2& artifact = player.equipList[slot::kArtifact];
    // The artifact has to be made before its level can be set. It starts one step below the top
    // with material for three steps, so the refusal of the second press cannot be for want of
    // material.
    kArtifactRelic.Make(artifact, player.loger, tables, DateTime(2025, 1, 1));
    kArtifactRelic.SetLevel(artifact, top - 1, tables);
    Stock(bag, kArtifactMaterial, 3 * cost);
  });
  Click("DownFunction/Other");
  Click(kHub + "ShenZhuang/ArtifactLV");
  Click(kHub + "ShenZhuang/ArtifactLV");
  ExpectTip("最高等级");
  Wait(10);
  Look("cave");

  Restart();
  EXPECT_EQ(Player().equipList[slot::kArtifact].level, top);
  // One step was paid for; the refused press left the other two shares untouched.
  EXPECT_EQ(Count(kArtifactMaterial), 2 * cost);
}

}  // namespace
}  // namespace stillpeak
