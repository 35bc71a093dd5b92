/*
 * Tests gems from the socket to the bonuses built on them: setting and removing them on the worn
 * sword, raising resonance and sublimation, and converting them by charm. Most tests seed a bag,
 * click through the panels and restart before the final counts, so that only saved changes pass. A
 * set gem leaves the bag and a removed one returns, which is why sockets and bag are both checked.
 * List buttons are picked by position, so the stock and the order of clicks decide which gem a
 * button stands for.
 */
#include "core/item_ids.hpp"
#include "inventory/items.hpp"
#include "support/journey.hpp"

namespace stillpeak {
namespace {

using namespace item_id;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kSockets = "ShowEquipment/GemPanel/";
const std::string kChange = "OtherPanel/GemChange/";

class Gems : public Journey {
 protected:
  // Equipment_00 is the worn sword, whose gems are entry 0 of gemList; SwordGems reads the same
  // entry.
  void OpenSockets() {
    Click("DownFunction/Role");
    Click("Role/RolePanle/Equipment/Equipment_00/ButtonNoText");
    Click("ShowEquipment/Gem");
  }

  void OpenOverview() {
    Click("DownFunction/Other");
    Click("Other/DongFuPanel/ShenZhuang/GemShow");
  }

  void UseCharm() {
    Click("DownFunction/Bag");
    Click("Bag/TopFunction/Prop");
    Click("Bag/PropGroup/Image_0/Icon");
    Click("ShowItem/Use");
  }

  // Copies the ids in socket order, so index 1 is the socket that the panel calls Gem_02.
  static std::vector<std::string> SwordGems() {
    std::vector<std::string> ids;
    for (int socket = 0; socket < kSocketCount; ++socket) ids.push_back(Player().gemList[0].Id(socket));
    return ids;
  }
};

TEST_F(Gems, AreSetChangedAndRemovedWithoutLoss) {
  // One level short of 150, so the seventh socket is still closed.
  Play(149, [](PlayerCopy&, Bag& bag) {
    for (const char* id : {"90101", "90305", "90203"}) Stock(bag, id, 1);
  });
  OpenSockets();
  Look("sockets-empty");
  EXPECT_EQ(Text(kSockets + "Panel/Gem_07/Text_03"), "150级开放");
  EXPECT_FALSE(Shown(kSockets + "Panel/Gem_07/Set"));
  const float stamina = Player().hpPoint;

  Click(kSockets + "Panel/Gem_02/Set");
  Click(kSockets + "Panel/SelectGem/Button_00");
  EXPECT_EQ(SwordGems()[1], "90305");
  EXPECT_GT(Player().hpPoint, stamina);
  EXPECT_THAT(Text("ShowEquipment/Content"), HasSubstr("孔2"));
  // The list holds only what is in the bag. With 90305 in the socket, button 1 is 90101, after
  // 90203. The change returns 90305 to the bag, so for socket 6 button 1 is 90203. Removing 90101
  // leaves 90203 as the only gem set.
  Click(kSockets + "Panel/Gem_02/Change");
  Click(kSockets + "Panel/SelectGem/Button_01");
  Click(kSockets + "Panel/Gem_06/Set");
  Click(kSockets + "Panel/SelectGem/Button_01");
  Click(kSockets + "Panel/Gem_02/Remove");

  Restart();
  EXPECT_THAT(SwordGems(), ElementsAre("0", "0", "0", "0", "0", "90203", "0", "0", "0"));
  EXPECT_EQ(Held("90101"), 1);
  EXPECT_EQ(Held("90305"), 1);
  EXPECT_EQ(Held("90203"), 0);
}

TEST_F(Gems, OneThatHasLeftTheBagIsNotSet) {
  Play(15, [](PlayerCopy&, Bag& bag) { Stock(bag, "90101", 1); });
  OpenSockets();
  Click(kSockets + "Panel/Gem_01/Set");
  // Empties the bag behind the open list, so the button picked next stands for a gem that is gone.
  Run([] { LiveBag().itemlist.clear(); });
  Click(kSockets + "Panel/SelectGem/Button_00");
  ExpectTip("背包中已经没有此宝石");
  EXPECT_EQ(SwordGems()[0], kNoGem);
  Click(kSockets + "Panel/Gem_01/Set");
  Look("sockets-no-gems");
}

TEST_F(Gems, OneKeyFillsOpenSocketsWithTheBestAndEmptiesThem) {
  Play(200, [](PlayerCopy&, Bag& bag) {
    for (const char* id : {"90101", "90102", "90203", "90304", "90110", "90208", "90309"}) Stock(bag, id, 1);
    Stock(bag, "90307", 3);
    Stock(bag, "90701", 1);
    // A copy of a real gem under an unknown id. Its huge price puts it first in the list, where
    // Button_00 picks it and must be refused.
    Item2 stranger = bag.itemlist.back();
    stranger.id = "99999";
    stranger.LSprice = 2'000'000'000;
    bag.itemlist.push_back(stranger);
  });
  OpenSockets();
  Click(kSockets + "Panel/Gem_01/Set");
  Look("sockets-list");
  Click(kSockets + "Panel/SelectGem/Button_00");
  ExpectTip("无效物品");
  Click(kSockets + "OneKeySet");
  // Seven sockets are open at level 200. They take the gems ending in 10, 9, 8 and three times 7,
  // then 90701 ahead of 90304. The unknown item is passed over, and the last two sockets stay
  // empty.
  EXPECT_THAT(SwordGems(),
              ElementsAre("90110", "90309", "90208", "90307", "90307", "90307", "90701", "0", "0"));
  Wait(3);
  Look("sockets-full");
  Click(kSockets + "OneKeyRemove");
  EXPECT_THAT(SwordGems(), testing::Each(kNoGem));
  EXPECT_EQ(Held("90307"), 3);
  EXPECT_EQ(Held("99999"), 1);
}

TEST_F(Gems, TheOverviewListsTenSlotsAndLeadsToResonance) {
  Play(120, [](PlayerCopy& player, Bag& bag) {
    player.gemList[0].gem1id = "90110";
    player.gemList[0].gem2id = "90702";
    // An unreadable id has to appear as a question mark without disturbing the rest of the line,
    // which still lists nine sockets.
    player.gemList[0].gem3id = "no gem";
    for (int socket = 0; socket < kSocketCount; ++socket) player.gemList[2].Id(socket) = "90210";
    player.strongList[0] = 7;
    player.strongList[2] = 100;
    player.gemGongMing = 9;
    Stock(bag, kStarlightStone, 6);
  });
  OpenOverview();
  Look("gem-overview");
  const std::string text = Text("OtherPanel/GemShow/ShowGem");
  EXPECT_THAT(text, testing::StartsWith("长剑：<color=red>10力</color><color=yellow>2魔</color>？"
                                        "0无0无0无0无0无0无强化+7\n项链："));
  EXPECT_THAT(text, HasSubstr("\n未知：0无0无0无0无0无0无0无0无0无强化+0\n\n战盔："));
  Click("OtherPanel/GemShow/ZhuFu");
  ExpectTip("500级开启宝石升华");

  Click("OtherPanel/GemShow/GongMing");
  Look("gem-resonance");
  Click("OtherPanel/GongMingPanel/Image/Sure");
  // The title announces the level that comes next: resonance has gone from 9 to 10, so it names 11
  // at 11 * 5 = 55%. The step used three of the six stones, and the next asks four, hence 3/4
  // below.
  EXPECT_EQ(Text("OtherPanel/GongMingPanel/Image/Title_2"), "共鸣11级\n<color=green>宝石属性55%</color>");
  Click("OtherPanel/GongMingPanel/Image/Sure");
  ExpectTip("星辉石</color>3/4");
  Restart();
  EXPECT_EQ(Player().gemGongMing, 10);
}

TEST_F(Gems, SublimationCostsMoreEveryFifthLevel) {
  Play(500, [](PlayerCopy& player, Bag& bag) {
    player.gemBless = 3;
    Stock(bag, kStrengthGem9, 4);
  });
  OpenOverview();
  Click("OtherPanel/GemShow/ZhuFu");
  Look("gem-sublimation");
  EXPECT_THAT(Text("OtherPanel/ShengHuaPanel/Image/Title_1"), HasSubstr("独立增加0.6%"));
  const float attack = Player().attackAtt;
  // Two raises, from 3 to 5, use up the four gems. The third press is refused, since level 5 asks
  // three and none is left.
  for (int press = 0; press < 3; ++press) Click("OtherPanel/ShengHuaPanel/Image/Sure");
  ExpectTip("九级力量宝石</color>0/3");
  EXPECT_GT(Player().attackAtt, attack);
  Restart();
  EXPECT_EQ(Player().gemBless, 5);
}

TEST_F(Gems, CharmsConvertOneAndThenAHundredAtMost) {
  Play(30, [](PlayerCopy&, Bag& bag) {
    // The first HP conversion takes one charm and its follow-up the maximum of 100, which leaves
    // two. Attack then takes one and one, and the last try finds none. 90205 goes from 150 + 1 to
    // 151 - 101 - 2 = 48, 90305 from 1 to 102 and 90105 from 1 to 3.
    Stock(bag, kGemConversionCharm, 103);
    Stock(bag, "90701", 1);
    Stock(bag, "90205", 150);
    for (const int base : {kStrengthGemBase, kEnduranceGemBase, kStaminaGemBase}) {
      for (int level = 1; level <= 10; ++level) Stock(bag, std::to_string(base + level), 1);
    }
  });
  UseCharm();
  Look("gem-change-list");
  Click(kChange + "SelectPanel/Button (0)");
  Look("gem-change");
  // The chosen gem is itself an endurance gem, so its own kind is not offered as a target.
  EXPECT_FALSE(Shown(kChange + "Defence"));
  EXPECT_EQ(Text(kChange + "HP/Text"), "耐力宝石转换为体力宝石");

  Click(kChange + "HP");
  Accept("是否将");
  Accept("转换成功");
  ExpectTip("消耗100张");
  Click(kChange + "Attack");
  Accept("是否将");
  Accept("转换成功");
  ExpectTip("消耗1张");
  Click(kChange + "Attack");
  Accept("是否将");
  ExpectTip("转换宝石需要消耗一张");

  Restart();
  EXPECT_EQ(Held("90205"), 48);
  EXPECT_EQ(Held("90305"), 102);
  EXPECT_EQ(Held("90105"), 3);
}

TEST_F(Gems, ACharmIsKeptWhenThereIsNothingToConvert) {
  Play(30, [](PlayerCopy&, Bag& bag) { Stock(bag, kGemConversionCharm, 1); });
  UseCharm();
  Look("gem-change-empty");
  // Using a charm only opens the panel. It is spent by a conversion, so closing the empty list has
  // to leave it in the bag.
  Click(kChange + "Return");
  EXPECT_FALSE(Shown(kChange + "Return"));
  EXPECT_EQ(Held(kGemConversionCharm), 1);
}

}  // namespace
}  // namespace stillpeak
