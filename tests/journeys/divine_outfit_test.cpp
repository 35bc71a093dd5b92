/*
 * Plays the divine outfit page, where shards make a piece and raise its level. Begin starts a
 * level 500 character with given shards and piece levels and opens the page; tests then press a
 * slot, act on the detail panel and compare texts, levels and shards.
 */
#include "inventory/rules/divine_outfit.hpp"

#include "core/item_ids.hpp"
#include "inventory/items.hpp"
#include "support/journey.hpp"

namespace stillpeak {
namespace {

using item_id::kOutfitShard;
using testing::HasSubstr;

const std::string kPage = "Role/ShenZhuangPanle/";
const std::string kDetail = "OtherPanel/ShowShenZhuangEquipment/";

std::string Slot(int index) {
  // Slot numbers have two digits in the node names, so Slot(1) ends in Equipment_01/.
  return fmt::format("{}Equipment/Equipment_{:02}/", kPage, index);
}

class Outfit : public Journey {
 protected:
  void Begin(int shards, const std::vector<int>& levels = {}) {
    Play(500, [&](PlayerCopy& player, Bag& bag) {
      player.jatt.shenxiang = 66001;
      Stock(bag, kOutfitShard, shards);
      // Levels fill the slots from 0 upwards; slots beyond the list are left as Play made them.
      for (std::size_t i = 0; i < levels.size(); ++i) player.shenZhuang[i] = MakeShengZhuang(levels[i]);
    });
    Click("DownFunction/Role");
    Click("Role/TopFunction/ShenZhuang");
  }

  void Press(int index) { Click(Slot(index) + "ButtonNoText"); }
};

TEST_F(Outfit, ShardsMakeAndRaiseAPiece) {
  // Making costs 50 and the first upgrade 100, so 199 shards leave 49, one short of the second
  // piece.
  Begin(199);
  Look("outfit-empty");
  Press(1);
  Accept("打造 1 级神装");
  EXPECT_EQ(Text(Slot(1) + "Text"), "星光の项链");
  Press(1);
  Click(kDetail + "Upgrade");
  Accept("神装碎片</color>*100");
  EXPECT_THAT(Text(kDetail + "Content"), HasSubstr("力量+6000"));
  Click(kDetail + "Close");
  Press(9);
  Sure();
  ExpectTip("需要神装碎片49/50");
  Restart();
  EXPECT_EQ(Player().shenZhuang[1].lv, 2);
  EXPECT_EQ(Player().shenZhuang[9].lv, 0);
}

TEST_F(Outfit, TheLastPieceAtLevelThreeWakesTheSetSkill) {
  Begin(500, {2, 3, 4, 5, 8, 8, 7, 6, 1, 8});
  Look("outfit-full");
  // The glow follows the level: none at 4, TeXiao at 5 and TeXiao2 at 8.
  EXPECT_TRUE(Shown(Slot(3) + "TeXiao"));
  EXPECT_TRUE(Shown(Slot(4) + "TeXiao2"));
  EXPECT_FALSE(Shown(Slot(2) + "TeXiao"));
  Press(0);
  Click(kDetail + "Upgrade");
  Sure();
  EXPECT_THAT(Text(kDetail + "Content"), HasSubstr("每隔10回合触发1次"));
  Wait(3);
  Look("outfit-piece");
  Click(kDetail + "Close");
  Press(4);
  Look("outfit-top-piece");
  Click(kDetail + "Upgrade");
  ExpectTip("当前神装已经满级！");
}

TEST_F(Outfit, StackedOffersChargeOnce) {
  Begin(1000, {1});
  Press(0);
  // Both offers are opened at level 1 in one step. Accepting both must raise the piece once and
  // take 100 shards.
  Run([] {
    At(kDetail + "Upgrade").Click();
    At(kDetail + "Upgrade").Click();
  });
  Sure();
  Sure();
  EXPECT_EQ(Player().shenZhuang[0].lv, 2);
  EXPECT_EQ(Held(kOutfitShard), 900);
}

}  // namespace
}  // namespace stillpeak
