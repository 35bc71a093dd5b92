/*
 * Plays the enhancement of the sword's slot with the draws fixed in advance, so that each result
 * is certain. Begin sets the level, the luck and the stones and opens the sword's details; Try
 * then presses Sure once and waits for the button to unlock. The tests compare the slot's level
 * with the stones left, which shows whether a try was made and paid for or was refused beforehand.
 * Auto mode goes on from a single Try until its target, a lost level or the end of the stones.
 */
#include "core/item_ids.hpp"
#include "inventory/items.hpp"
#include "support/journey.hpp"

namespace stillpeak {
namespace {

using namespace item_id;
using testing::HasSubstr;

const std::string kPanel = "ShowEquipment/EnhanceEquipment/";
const std::string kList = kPanel + "Panel/SelectBless";
constexpr int kSuccess = 0;
constexpr int kFailure = 9999;  // a multiple of three, so it costs a level where one can be lost

class Enhancing : public Journey {
 protected:
  using Items = std::vector<std::pair<const char*, int>>;

  // The sword's slot stands at `level`, and every try draws `luck`.
  void Begin(int level, int luck, const Items& items, int characterLevel = 400) {
    Play(characterLevel, [&](PlayerCopy& player, Bag& bag) {
      player.strongList[slot::kSword] = level;
      player.loger.strongInit = 1;
      // High levels ask for at least 3 here; the test below that sets 2 gets the refusal.
      player.loger.bug5 = 3;
      player.fo.assign(1008, luck);
      for (const auto& [id, count] : items) Stock(bag, id, count);
    });
    Click("DownFunction/Role");
    Open();
  }

  void Open() {
    Click("Role/RolePanle/Equipment/Equipment_00/ButtonNoText");
    Click("ShowEquipment/Strong");
  }

  void Try() {
    Click(kPanel + "Sure");
    // Sure is locked briefly after a press, and another Click in that time throws.
    Wait(0.2);
  }

  // The index is the position in the list of blessings, so the button for a stone depends on what
  // else is in the bag.
  void ChooseBlessing(int button) {
    Click(kPanel + "BlessingProp");
    Click(fmt::format("{}/Button_{}", kList, button));
  }

  void ArmAuto() {
    Click(kPanel + "Setting");
    Click("OtherPanel/StrongSetting/Image/Toggle");
    // Switching auto mode on raises tips, which are cleared so that later checks see only those
    // from the run.
    Dismiss();
    Click("OtherPanel/StrongSetting/Image/Return");
  }

  static int Level() { return Player().strongList[slot::kSword]; }
};

TEST_F(Enhancing, AStoneRaisesTheSlotAndTheLevelIsKept) {
  Begin(0, kSuccess, {{kEnhanceStone, 2}}, 80);
  Look("enhance-fresh");
  const std::string power = Text("TopUI/CE");
  Click(kPanel + "BlessingProp");
  ExpectTip("强化等级>=15才可以使用祝福道具");
  Click(kPanel + "Sure");
  EXPECT_THROW(Click(kPanel + "Sure"), DriverError) << "the button is locked for a moment";
  Wait(0.2);
  Try();
  ExpectLog("强化等级提升至<color=red>2");
  EXPECT_THAT(Text("ShowEquipment/Content"), testing::StartsWith("+2 "));
  EXPECT_NE(Text("TopUI/CE"), power);
  Try();
  ExpectTip("缺少强化必要材料");
  Restart();
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(Held(kEnhanceStone), 0);
}

TEST_F(Enhancing, ABlessingStoneGuardsTheLevelUntilItRunsOut) {
  Begin(20, kFailure,
        {{kEnhanceStone, 5},
         {kBlessingStone, 1},
         {kTianGangStone, 99999},
         {kDiShaStone, 4},
         {kHighDiShaStone, 120},
         {kSchrodingerStone, 3},
         {kLastCappedStone, 1}});
  Click(kPanel + "BlessingProp");
  Look("enhance-blessings");
  Try();
  EXPECT_FALSE(Shown(kList));
  EXPECT_EQ(Held(kEnhanceStone), 5) << "the press only closes the list";

  ChooseBlessing(0);
  Look("enhance-blessed");
  // The failed try keeps level 20 and uses up the only blessing stone. The next try is refused
  // before any stone is taken, so 4 remain.
  Try();
  ExpectLog("祝福石</color>生效");
  ExpectTip("祝福道具已经用完");
  Try();
  ExpectTip("道具不足:");
  EXPECT_EQ(Held(kEnhanceStone), 4);

  // Reopening the panel drops the used-up blessing. The same bad draw then costs a level.
  Click(kPanel + "Return");
  Click("ShowEquipment/Strong");
  Try();
  ExpectLog("等级降低至19");
  EXPECT_EQ(Level(), 19);
}

TEST_F(Enhancing, ATalismanSetsTheLevelAndClosesThePanel) {
  // The talisman works despite the failing luck: it lifts the slot from 15 to 30 and uses the one
  // enhancement stone.
  Begin(15, kFailure, {{kEnhanceStone, 1}, {kLastCappedStone, 1}}, 350);
  ChooseBlessing(0);
  EXPECT_EQ(Text(kPanel + "Panel/Next/Level"), "+30");
  Try();
  EXPECT_THAT(Tips(), testing::Contains(HasSubstr("从 15 提升至 30")));
  Dismiss();
  EXPECT_FALSE(Shown(kPanel + "Sure"));

  Run([] { Stock(LiveBag(), kEnhanceStone, 1); });
  Click("ShowEquipment/Strong");
  Click(kPanel + "BlessingProp");
  Wait(3);
  Look("enhance-no-blessings");
  Click(kPanel + "Return");
  Try();
  ExpectLog("角色600级开放更高的强化等级");
  // The stone added above is still there, so the level limit is checked before payment.
  EXPECT_EQ(Held(kEnhanceStone), 1);
}

TEST_F(Enhancing, HighLevelsNeedAKnownDeviceAndTheServer) {
  Begin(25, kSuccess, {{kEnhanceStone, 5}});
  Try();
  EXPECT_EQ(Level(), 26);
  game().Intercept([](const engine::HttpRequest&) { return engine::HttpReply{.error = "unreachable"}; });
  Try();
  ExpectTip("需要联网才能进行强化");
  // The server is still unreachable, yet the tip asks for sign-ins, so that check comes before the
  // one for the network.
  Run([] { Player().loger.bug5 = 2; });
  Try();
  ExpectTip("签到3天");
  EXPECT_EQ(Held(kEnhanceStone), 4);
}

TEST_F(Enhancing, WindowsStopsAtFifteen) {
  // Has to be set before Begin, which starts the game.
  options.platform = engine::PlatformKind::Windows;
  Begin(14, kSuccess, {{kEnhanceStone, 5}});
  Try();
  Try();
  ExpectTip("手机登陆可解锁");
  EXPECT_EQ(Level(), 15);
}

TEST_F(Enhancing, AutoGoesOnThroughDropsUntilItsTarget) {
  Begin(20, kSuccess, {{kEnhanceStone, 50}});
  // The next two draws fail and the rest succeed: 20, 19, 18, 19, 20, 21. That is five tries, so
  // 45 of the 50 stones are left.
  Run([] { std::fill_n(Player().fo.begin() + Player().strongIndex2[slot::kSword], 2, kFailure); });
  Click(kPanel + "Setting");
  Click("OtherPanel/StrongSetting/Image/Toggle");
  EXPECT_THAT(Tips(), testing::ElementsAre(HasSubstr("<color=red>21</color>级"), HasSubstr("提示5次后")));
  Dismiss();
  Look("enhance-auto");
  Click("OtherPanel/StrongSetting/Image/Return");
  Try();
  ExpectTip("已经达到设定的强化等级");
  EXPECT_FALSE(Shown("ShowEquipment"));
  EXPECT_EQ(Level(), 21);
  EXPECT_EQ(Held(kEnhanceStone), 45);
}

// The first failure costs a level in spite of the stone, and auto mode must stop there: one stone
// is gone and the level is 19.
TEST_F(Enhancing, AutoEndsWhenATianGangStoneCostsALevel) {
  Begin(20, kFailure, {{kEnhanceStone, 50}, {kTianGangStone, 50}});
  ChooseBlessing(0);
  ArmAuto();
  Try();
  ExpectTip("强化辅助已经自动关闭");
  EXPECT_EQ(Level(), 19);
  EXPECT_EQ(Held(kTianGangStone), 49);
}

TEST_F(Enhancing, AutoEndsWithTheStonesAndAnnouncesPityOnce) {
  Begin(20, kFailure, {{kEnhanceStone, 20}, {kTianGangStone, 50}});
  // With this entry the failures no longer cost a level. Auto mode runs through all 20 enhancement
  // stones at level 20, uses 20 of the 50 TianGang stones and announces the pity rule once, not at
  // every try.
  Run([] { Player().logreduce.push_back({"祝福石", -1000}); });
  ChooseBlessing(0);
  ArmAuto();
  Try();
  EXPECT_THAT(Tips(), testing::ElementsAre(HasSubstr("非酋保底"), HasSubstr("缺少强化必要材料")));
  EXPECT_EQ(Level(), 20);
  EXPECT_EQ(Held(kTianGangStone), 30);
}

}  // namespace
}  // namespace stillpeak
