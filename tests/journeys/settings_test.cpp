/*
 * Walks through the settings panel as a player would, and restarts the game wherever a choice has
 * to last. The fixture opens the panel when needed and presses a button in it; the tests then
 * answer or leave the questions that follow. Much of the checking concerns confirmation: a reset,
 * an account switch, a toggle or a canvas width may take effect for good only after the last
 * answer. Some tests set the platform, a system property or a configured link before the first
 * start, since the game is started with these options.
 */
#include "protocol/settings.hpp"

#include "engine/runtime.hpp"
#include "protocol/notice.hpp"
#include "server/built_in_server.hpp"
#include "server/operator.hpp"
#include "shell/ui_manager.hpp"
#include "support/journey.hpp"

namespace stillpeak {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsPanel : public Journey {
 protected:
  // `button` may also be a path below the panel. The panel is opened only when it is not shown
  // yet, so calls can follow each other within one page.
  void Open(const std::string& button) {
    if (!Shown("SettingPanel")) Click("TopUI/Setting");
    Click("SettingPanel/" + button);
  }
};

TEST_F(SettingsPanel, AResetNeedsItsPhraseAndANewName) {
  Play(40);
  Click("TopUI/Setting");
  Look("settings");
  Open("ResetGame");
  // The trailing space makes the phrase differ from the required one, and it is refused: the input
  // is compared as typed.
  Type("SettingPanel/ResetGamePanel/InputField", "我要清号 ");
  Look("settings-reset");
  Open("ResetGamePanel/Sure");
  ExpectTip("为防止误操作");
  Type("SettingPanel/ResetGamePanel/InputField", "我要清号");
  Open("ResetGamePanel/Sure");
  // The role is not gone until the new one is created, so going back at the naming page must leave
  // level 40 in place.
  Click("CreatRole/Back");
  Restart();
  ASSERT_EQ(Player().lv, 40);

  ClearScreen();
  Open("ResetGame");
  Type("SettingPanel/ResetGamePanel/InputField", "我要清号");
  Open("ResetGamePanel/Sure");
  Type("CreatRole/InputField", "再世人");
  Click("CreatRole/Create");
  Wait(3);
  EXPECT_TRUE(game().HasQuit());
  Restart();
  EXPECT_EQ(Player().lv, 1);
  EXPECT_EQ(Player().nick, "再世人");
}

TEST_F(SettingsPanel, AnUploadedRoleComesBackAfterAnAccountSwitch) {
  Play(40);
  Open("UpFile");
  Accept("为防止误操作");
  Accept("云存档只是备份");
  ExpectTip("上传成功");

  // Only the first of two questions is accepted here. The second is left open, and the role must
  // still be there.
  Open("AccountSelect");
  Accept("登陆其他账号会清空");
  ExpectTip("确定清空当前数据吗");
  EXPECT_EQ(Player().lv, 40) << "the second question was not confirmed";
  Open("AccountSelect");
  Sure();
  Sure();
  Wait(3);
  EXPECT_TRUE(game().HasQuit());

  // An hour is well past the waiting time after the upload, so the login can fetch the role at
  // once.
  Restart(kHour);
  ASSERT_TRUE(Shown("OtherPanel/Account"));
  LogIn("home");
  EXPECT_GE(Player().lv, 40) << "with an hour of offline income";
}

TEST_F(SettingsPanel, ASwitchChangesOnlyWhenConfirmed) {
  Play(10);
  const std::string toggle = "OtherSetPanle/Select1_0/Toggle";
  Open("OtherSet");
  Look("settings-switches");
  Open(toggle);
  EXPECT_THAT(Tips(), IsEmpty()) << "the first half second asks nothing";
  Wait(1);
  Open(toggle);
  ExpectTip("是否改为登陆自动签到？");
  // The question was shown but not accepted, so the setting keeps its value.
  EXPECT_FALSE(Player().set.sign);

  Open("OtherSetPanle/Select1_1/Toggle");
  Accept("是否关闭铸灵特效");
  EXPECT_THAT(Tips(), ElementsAre("设置成功，铸灵特效已经关闭"));
  Restart();
  EXPECT_FALSE(Player().set.showZLEffect);
}

TEST_F(SettingsPanel, TheCanvasWidthIsKeptOnlyWhenConfirmed) {
  Play();
  // Button2 gives the change up and Button confirms it. The slider's 820 is visible at once in
  // both cases, but after a restart only the confirmed one remains.
  for (const auto& [button, widthAfterRestart] : {std::pair{"Button2", 720}, std::pair{"Button", 820}}) {
    ClearScreen();
    Open("Resolution");
    game().Slide("SettingPanel/ResolutionPanel/Slider", 820);
    Look("settings-width");
    Open(std::string("ResolutionPanel/") + button);
    EXPECT_EQ(Engine().CanvasSize().x, 820);
    Restart();
    EXPECT_EQ(Engine().CanvasSize().x, widthAfterRestart);
  }
  // A stored width beyond the range is brought down to 960 and not used as it is.
  Device().Preferences().Set("Resolution2", "99999");
  Restart();
  EXPECT_EQ(Engine().CanvasSize().x, 960);
}

TEST_F(SettingsPanel, ATabletGetsAWiderCanvasAndIsToldOnce) {
  options.platform = engine::PlatformKind::Android;
  options.systemProperties["ro.build.characteristics"] = "Tablet";
  Start();
  ExpectTip("检测到你使用的设备为平板");
  // The second start says nothing, yet the canvas is still 820 wide.
  Restart();
  EXPECT_THAT(Tips(), IsEmpty());
  EXPECT_EQ(Engine().CanvasSize().x, 820);
}

TEST_F(SettingsPanel, TheModelCanBeHiddenAndBroughtBack) {
  Play();
  // The model belongs to this page, so the page must be open for the switch to show an effect.
  Click("DownFunction/Role");
  for (const bool shown : {false, true}) {
    Open("BlackFix");
    Dismiss();
    EXPECT_EQ(Shown("Model/LoadModel"), shown);
    EXPECT_EQ(Player().loger.showmode, shown);
  }
}

TEST_F(SettingsPanel, TheClockKeepsTimeAndCanBeLeft) {
  Play();
  Open("Clock");
  const std::string before = Text("ScreenExtinction/Button/Text");
  Type("ScreenExtinction/InputField", "##123");
  // One second more than a minute, so the displayed minute has to change at least once.
  Wait(61);
  Look("clock");
  EXPECT_NE(Text("ScreenExtinction/Button/Text"), before);
  Click("ScreenExtinction/Button");
  Open("ExitGame");
  Accept("是否要退出游戏");
  Wait(3);
  EXPECT_TRUE(game().HasQuit());
}

TEST_F(SettingsPanel, OnlyConfiguredLinksAreOpened) {
  // The spaces around the address must be gone when it is opened.
  options.configure = [](Settings& settings) { settings.downloadPage = " https://example.org/get "; };
  Play();
  // No group link is configured, so this must open nothing; the list below contains the download
  // page alone.
  Run([] { UIManager2::instance->AddQQGroup(); });
  ExpectTip("暂未开放");
  Open("Download");
  ExpectTip("正在跳转");
  EXPECT_THAT(game().OpenedUrls(), ElementsAre("https://example.org/get"));
}

TEST_F(SettingsPanel, TheIosReviewLayoutStartsOverInPlace) {
  options.platform = engine::PlatformKind::IPhone;
  Play(40);
  // Changes one flag of the current notice and keeps the rest. The running game has already
  // started, so the restart is what brings the new layout.
  LMNotice notice = game().Server().Admin().ReadNotice();
  notice.iosCheck = true;
  game().Server().Admin().ReplaceNotice(notice);
  Restart();
  ClearScreen();
  EXPECT_FALSE(At("HeadBG/CDK").IsActive());
  Open("SignGame");
  Type("CreatRole/InputField", "再世人");
  Click("CreatRole/Create");
  Wait(5);
  // Elsewhere a new role ends with the game quitting. In this layout the game has to go on by
  // itself with the new role.
  EXPECT_FALSE(game().HasQuit());
  EXPECT_THAT(Text("TopUI/Nick"), testing::StartsWith("Lv.1 再世人"));
}

}  // namespace
}  // namespace stillpeak
