/*
 * Drives a running game from outside: it clicks nodes by path, then compares texts, tips, the log
 * and the player's fields with what the screen should give. Play starts a character at a level,
 * after an optional lambda has edited the player and the bag. Run carries code into the running
 * game, and Restart ends one run and begins the next, so checks after it read what was stored. The
 * options are read at a start, so a test changes them before Play or Restart.
 */
#include <filesystem>

#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "engine/runtime.hpp"
#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "net/login_role.hpp"
#include "protocol/settings.hpp"
#include "shell/developer_panel.hpp"
#include "shell/hello_bmob.hpp"
#include "support/journey.hpp"

namespace stillpeak {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using Shell = Journey;

// The index is padded to two digits, so 8 gives Equipment_08.
std::string Slot(int index) {
  return fmt::format("Role/RolePanle/Equipment/Equipment_{:02}/ButtonNoText", index);
}

TEST_F(Shell, TheMainScreenShowsTheCharacterWithItsOffsets) {
  Play(7, [](PlayerCopy& player, Bag&) { player.exp = player.maxExp / 2; });
  Run([] {
    Player().exp = 25;
    Player().maxExp = 50;
    // Stored and shown values differ on purpose: 0 here must appear as 10 K coins, and the
    // experience line must read 25 plus lm, while the title's percentage stays 25 of 50.
    Player().lingshi = 0;
  });
  Click("DownFunction/Role");
  Look("role");
  const int lm = LoginRole::instance->lm;
  EXPECT_THAT(Text("TopUI/Nick"), StartsWith("Lv.7 云无心(50.00%)"));
  EXPECT_EQ(Text("TopUI/Lingshi/TextCenter"), "10");
  EXPECT_THAT(Text("Role/RolePanle/LeftAtt"), HasSubstr(fmt::format("经验：{}\nK币：10\n", 25 + lm)));
  EXPECT_THAT(Text("Role/RolePanle/RightAtt"), HasSubstr("技能伤害："));

  Click(Slot(8));
  Look("tip");
  ExpectTip("当前位置没有装备，坐骑可以从关卡获得");
  Click("DownFunction/Gang");
  Look("gang");
  EXPECT_EQ(Text("Gang"), "暂未开放");
  EXPECT_FALSE(Shown("Role") || Shown("Model"));
}

TEST_F(Shell, TheHeadCardCopiesTheIdAndTakesCommands) {
  Play(30);
  Click("TopUI/Icon");
  EXPECT_THAT(Text("HeadBG/Left"), AllOf(StartsWith("等级：30\n"), HasSubstr("境界攻击加成：")));
  Click("HeadBG/ID");
  ExpectTip("你的ID已经复制到剪切板");
  EXPECT_EQ(game().Clipboard(), std::to_string(LoginRole::instance->pdd.roleId));

  // The command travels through the clipboard, so it has to lie there before CDK is pressed; Sure
  // then runs it.
  game().SetClipboard("upload and check");
  Click("HeadBG/CDK");
  Look("head-card");
  Click("HeadBG/ShowTip/Sure");
  EXPECT_THAT(Tips(), testing::ElementsAre(HasSubstr("当前存档正常")));
}

TEST_F(Shell, TipsAreFilteredTrimmedAndLogged) {
  Play();
  Restart();
  ClearScreen();
  Run([] {
    Confirm("Cannot resolve host", [] { FAIL(); });
    ShowToast("bad token");
    // Mutes until the lambda ends. It comes after the first two calls, which therefore have to be
    // dropped for their wording and not because of the batch.
    const Batch quiet({.tips = true, .toasts = true});
    ShowTip("muted");
    ShowToast("muted");
  });
  EXPECT_THAT(Tips(), IsEmpty());
  // The pattern "annot" finds "Cannot" whatever the case of its first letter.
  EXPECT_THAT(game().Log(), Not(Contains(testing::ContainsRegex("muted|token|annot"))));

  Run([] {
    for (int i = 0; i < 120; ++i) ShowTip(fmt::format("tip {}", i));
    for (int i = 0; i < 16; ++i) ShowToast(fmt::format("toast {}", i));
  });
  EXPECT_THAT(Tips(), SizeIs(AllOf(testing::Ge(7), testing::Le(11))));
  // 120 tips and 16 toasts make 136 messages, so a log of 100 ending in toast 15 has let go of the
  // oldest.
  EXPECT_THAT(game().Log(), SizeIs(100));
  EXPECT_THAT(game().Log().back(), testing::MatchesRegex(R"(\[..:..:..\]toast 15)"));
  EXPECT_THAT(At("ToastTip").Children(), SizeIs(15));
  Dismiss();
  Look("toasts");
  Wait(2);
  // The node outlives its toast: after two seconds it is hidden, not removed, so it can still be
  // asked for by index.
  EXPECT_FALSE(At("ToastTip").Child(14).IsShown());
}

// Both offers are made while one fight is counted, so both quote 200,000. Accepting one raises the
// count to 2, and the other then has to be priced anew: 400,000 would cover its quote but not the
// 500,000 of a third fight, so it is refused and the count stays at 2.
TEST_F(Shell, StackedQuickFightsPayTheirOwnPrices) {
  Play(30, [](PlayerCopy& player, Bag&) {
    player.loger.quickFight = 1;
    player.lingshi = 250'000;
  });
  Run([] {
    for (int i = 0; i < 2; ++i) At("Fight/Fighting/QuickFight").Click();
  });
  // Taken once, before either is accepted, so that both indices keep naming the same tips.
  const std::vector<Node> offers = HelloBmob2::instance->OpenTips();
  EXPECT_THAT(Tips(), testing::Each(HasSubstr("当前为第2次快速战斗，需要消耗20万KB")));
  Run([&] { offers[1].Find("Sure").Click(); });
  Run([] { Player().lingshi = 400'000; });
  Run([&] { offers[0].Find("Sure").Click(); });
  ExpectTip("本次快速战斗需要500000KB");
  EXPECT_EQ(Player().loger.quickFight, 2);

  Run([] {
    Player().loger.quickFight = 5;
    At("Fight/Fighting/QuickFight").Click();
  });
  ExpectTip("当日快速战斗已达上限");
}

TEST_F(Shell, TheHiddenWeaponTakesExactlyItsStones) {
  Play(205, [](PlayerCopy&, Bag& bag) { Stock(bag, item_id::kHiddenWeaponMaterial, 48); });
  Click("DownFunction/Role");
  Click(Slot(slot::kHiddenWeapon));
  ExpectTip("兑换需要48/49个空冥石");
  // The 49th stone. Nothing may be left after the exchange, and the restart shows that the payment
  // and the weapon were both saved.
  Run([] { GiveItem(item_id::kHiddenWeaponMaterial, 1); });
  Click(Slot(slot::kHiddenWeapon));
  ExpectTip("恭喜你获得一枚暗器");
  Wait(2);
  Look("role-full");
  Restart();
  EXPECT_EQ(Held(item_id::kHiddenWeaponMaterial), 0);
  EXPECT_EQ(Player().equipList[slot::kHiddenWeapon].area, "暗器");
}

TEST_F(Shell, TheModelKeepsItsFirstDirectionAndComesBackInItsFirstPose) {
  Play();
  Click("DownFunction/Role");
  // The handle is kept while the tab changes, so the later checks concern this same model and not
  // a new copy.
  const Node model = At("Model/LoadModel").Child(0);
  Click("Model/Left");
  Click("Model/Right");
  Wait(2);
  // About 18 degrees a second, turned the way of the first press although Right came second.
  EXPECT_NEAR(model.Yaw(), 36, 1);
  Click("DownFunction/Bag");
  Click("DownFunction/Role");
  EXPECT_EQ(model.Yaw(), 0);
  Click("Model/Turn");
  Wait(1);
  // Turn rotates the parent, so the model's own yaw plays no part here.
  EXPECT_NEAR(model.Parent().Yaw(), 45, 2);
}

TEST_F(Shell, EightHoursWithoutTheServerEndTheGame) {
  Play();
  game().Intercept([](const engine::HttpRequest&) { return engine::HttpReply{.error = "no route"}; });
  // 480 minutes in seconds, which is eight hours; alltime counts minutes. The limit must hold
  // until the next minute has passed.
  Wait(480 * 60);
  EXPECT_FALSE(game().HasQuit());
  EXPECT_EQ(Player().loger.alltime, 480);
  Wait(60);
  EXPECT_THAT(Tips(), Contains(HasSubstr("8小时没有联网")));
  Wait(3);
  EXPECT_TRUE(game().HasQuit());
}

TEST_F(Shell, TheAccountScreenshotSaysWhetherItWasWritten) {
  Play(2);
  Run([] {
    // The slash has to become an underscore in the file name, or the picture would land outside
    // the data folder.
    LoginRole::instance->pdd.account = "../out";
    Player().AddExp(Player().maxExp);
  });
  EXPECT_THAT(Tips(), Contains(HasSubstr("账号已经截屏保存到")));
  const std::string name = fmt::format("你的账号为.._outID为{}.png", LoginRole::instance->pdd.roleId);
  EXPECT_TRUE(std::filesystem::exists(options.dataFolder / name));

  // There is no camera folder here.
  options.platform = engine::PlatformKind::Android;
  UseDevice("phone");
  Play(2);
  Run([] { Player().AddExp(Player().maxExp); });
  EXPECT_THAT(Tips(), Contains(HasSubstr("账号截屏保存失败")));
}

TEST_F(Shell, OnlyTheEditorHasTheDeveloperPanel) {
  Play(57);
  game().Key('g');
  EXPECT_FALSE(Shown("GoldFinger"));

  options.platform = engine::PlatformKind::WindowsEditor;
  const std::filesystem::path counter = options.dataFolder / "runs.txt";
  // Takes effect at the restart below, which counts one run and turns 41 into 42.
  options.configure = [&](Settings& settings) { settings.runCounterFile = counter; };
  ASSERT_TRUE(Device().Disk().Write(counter, "41"));
  Restart();
  ClearScreen();
  EXPECT_EQ(Device().Disk().Read(counter), "42");

  game().Key('g');
  Look("developer-panel");
  // Counted beforehand, so that the pieces she started with do not disturb the sums: the buttons
  // add 101, and the direct call another 400.
  const std::size_t pieces = LiveBag().equipmentlist.size();
  for (const char* button : {"01", "02", "05", "03"}) Click(std::string("GoldFinger/Button_") + button);
  EXPECT_THAT(LiveBag().itemlist, SizeIs(Tables().itemlist.size()));
  EXPECT_THAT(LiveBag().equipmentlist, SizeIs(pieces + 101));
  EXPECT_EQ(LiveBag().equipmentlist.back().level, 50);
  EXPECT_EQ(Player().lv, 77);
  Run([] { GoldFinger::AddEquipment(); });
  EXPECT_THAT(LiveBag().equipmentlist, SizeIs(pieces + 501));
}

}  // namespace
}  // namespace stillpeak
