/*
 * Plays through accounts from the first registration to bans, using the game's panels against its
 * built-in server. A journey starts or restarts the game, clicks and types by node path, and then
 * checks tips, panels and the player's data. Restarting is how a test proves that something was
 * really saved. Server notices are changed behind the game's back, so a test has to restart or let
 * enough game time pass before it looks for the effect.
 */
#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "engine/runtime.hpp"
#include "inventory/knapsack.hpp"
#include "net/login_role.hpp"
#include "net/stored_login.hpp"
#include "server/built_in_server.hpp"
#include "support/journey.hpp"

namespace stillpeak {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class Account : public Journey {
 protected:
  // Reads the whole notice and writes it back, so fields that the change does not touch keep their
  // values.
  void ChangeNotice(const std::function<void(LMNotice&)>& change) {
    LMNotice notice = game().Server().Admin().ReadNotice();
    change(notice);
    game().Server().Admin().ReplaceNotice(notice);
  }
};

TEST_F(Account, ANewPlayerRegistersInAnAreaAndComesBackLoggedIn) {
  Start();
  Look("account");
  Click("OtherPanel/Account/AreaButton");
  Look("area-picker");
  EXPECT_FALSE(Shown("OtherPanel/Account/AreaOriPanel/Image/Server4"));
  Click("OtherPanel/Account/AreaOriPanel/Image/Server2");
  Type("OtherPanel/Account/Account", "wuxin01");
  // Five characters, one fewer than the shortest password allowed.
  Type("OtherPanel/Account/Password", "short");
  Click("OtherPanel/Account/Sign");
  ExpectTip("密码长度应在6-20位之间");
  Type("OtherPanel/Account/Password", kPassword);
  Click("OtherPanel/Account/Sign");

  Click("CreatRole/Create");
  EXPECT_EQ(Text("CreatRole/LimitTip"), "你还没有输入新的昵称");
  Type("CreatRole/InputField", Tables().blockingWords.front());
  Click("CreatRole/Create");
  ExpectTip("敏感词汇");
  Click("CreatRole/Rand");
  EXPECT_THAT(Tables().names, testing::Contains(Text("CreatRole/InputField")));
  // Eight characters; the name is kept with seven, as the check after the restart shows.
  Type("CreatRole/InputField", "一二三四五六七八");
  Look("create-role");
  Click("CreatRole/Create");

  Restart();
  EXPECT_FALSE(Shown("BigBigBG"));
  EXPECT_FALSE(Shown("OtherPanel/Account"));
  EXPECT_EQ(Player().nick, "一二三四五六七");
  EXPECT_THAT(Text("TopUI/Version"), testing::StartsWith("2区\n"));
  // The login is stored as account, password, area and role with "#" between them. The second
  // server in the picker is area 20002.
  EXPECT_EQ(StoredLogin(), fmt::format("wuxin01#{}#20002#{}", kPassword, LoginRole::instance->pdd.roleId));
}

TEST_F(Account, AFailedLoginBringsThePanelBackAndAnAccountWithoutACloudSaveStartsAnew) {
  Play();
  // On another device nothing is stored, so the game must ask for the login again.
  UseDevice("work");
  Start();
  LogIn("home", "wrong-password");
  ExpectTip("账号或密码错误1");
  // Each request now fails as if there were no network, until the empty interceptor below takes
  // this away.
  game().Intercept([](const auto&) { return engine::HttpReply{.error = "no route", .body = ""}; });
  LogIn("home");
  game().Intercept({});
  LogIn("home");

  EXPECT_FALSE(Shown("OtherPanel/Account"));
  EXPECT_FALSE(Shown("DownFunction/Pet"));
  const std::string nick = Player().nick;
  // With no save in the cloud the player starts anew under a name from the table. The restart
  // shows that this name was kept.
  EXPECT_THAT(Tables().names, testing::Contains(nick));
  Restart();
  EXPECT_EQ(Player().nick, nick);
}

TEST_F(Account, RegisteringATakenNameLogsInToIt) {
  Play(40);
  // The upload matters: without it the other device would find no character to take over.
  Run(SaveAndUpload);
  UseDevice("work");
  Start(kHour);
  Type("OtherPanel/Account/Account", "homeplayer");
  Type("OtherPanel/Account/Password", kPassword);
  Click("OtherPanel/Account/Sign");
  Click("CreatRole/Rand");
  Click("CreatRole/Create");
  // The random name is dropped in favour of the one saved with the account.
  EXPECT_EQ(Player().nick, "云无心");
}

TEST_F(Account, AResetReplacesTheRoleOnlyOnceItIsNamed) {
  const auto askForReset = [&] {
    Click("TopUI/Setting");
    Click("SettingPanel/ResetGame");
    Type("SettingPanel/ResetGamePanel/InputField", "我要清号");
    Click("SettingPanel/ResetGamePanel/Sure");
  };
  const auto reset = [&](const std::string& nick) {
    askForReset();
    Type("CreatRole/InputField", nick);
    Click("CreatRole/Create");
  };
  Play(300, [](PlayerCopy&, Bag& bag) { Stock(bag, item_id::kRenameCard, 1); });
  askForReset();
  // Going back before a name is given must leave the old character whole.
  Click("CreatRole/Back");
  EXPECT_EQ(Player().lv, 300);

  // The platform is an option of the next start, so it takes effect with the restart. On an iPhone
  // the reset happens while the game runs on, and the old bag and equipment must be gone from the
  // screen at once.
  options.platform = engine::PlatformKind::IPhone;
  Restart();
  ClearScreen();
  reset("叶知秋");
  Wait(4);
  EXPECT_TRUE(Shown("Role"));
  EXPECT_FALSE(Shown("DownFunction/Pet"));
  EXPECT_THAT(LiveBag().itemlist, IsEmpty());
  EXPECT_EQ(Text("Role/RolePanle/Equipment/Equipment_00/Text"), "");
  Look("reset-in-place");

  // On Android the same reset ends the game, and the new character appears after the next start.
  options.platform = engine::PlatformKind::Android;
  Restart();
  ClearScreen();
  EXPECT_EQ(Player().nick, "叶知秋");
  reset("何处舟");
  Look("reset");
  ExpectTip("重置账号成功，正在退出游戏...");
  Wait(4);
  EXPECT_TRUE(game().HasQuit());
  Restart();
  EXPECT_EQ(Player().nick, "何处舟");
}

TEST_F(Account, ThePanelsFitAWideCanvas) {
  Start();
  // The canvas is 720 wide otherwise.
  Run([] { Engine().SetCanvasWidth(820); });
  Look("account-820");
  for (const std::string panel : {"RankingPanel", "ChangeNick", "ErrorBG", "NoticePanel"}) {
    Run([&] {
      // One panel is shown at a time, so that none covers another in the pictures.
      At("OtherPanel/Account").Hide();
      At("OtherPanel/" + panel).Show();
    });
    Look(panel + "-820");
    Run([&] { At("OtherPanel/" + panel).Hide(); });
  }
  Run([] { At("CreatRole").Show(); });
  Look("create-role-820");
}

TEST_F(Account, ARefusedAccountStaysOnTheCover) {
  Play();
  // The area is read while the player is still logged in, before the restart.
  game().Server().Admin().SetRefused("homeplayer", LoginRole::instance->pdd.areaId, true);
  Restart();
  ExpectTip("账号存在违规操作\nhomeplayer");
  EXPECT_TRUE(Shown("BigBigBG"));
}

TEST_F(Account, AFirstFetchThatFailsIsExplained) {
  // Set before the start, because the fetch in question belongs to starting.
  options.intercept = [](const auto&) { return engine::HttpReply{.error = "no route", .body = ""}; };
  testing::internal::CaptureStderr();
  Start();
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::AllOf(HasSubstr("no route"), HasSubstr("server_url")));
  EXPECT_TRUE(Shown("BigBigBG"));
  // The explanation goes to standard error and not into a tip.
  EXPECT_THAT(Tips(), IsEmpty());
  Look("start-failed");
}

TEST_F(Account, ANoticePopsUpOncePerText) {
  Play(11);
  // The notice is unchanged since the last start, so it must not appear again. Added text makes it
  // count as new.
  Restart();
  EXPECT_FALSE(Shown("OtherPanel/NoticePanel"));
  ChangeNotice([](LMNotice& notice) { notice.notice += "\n今夜有雨。"; });
  Restart();
  Dismiss();
  EXPECT_THAT(Text("OtherPanel/NoticePanel/Scroll View"), HasSubstr("今夜有雨"));
  Look("notice");
  Click("OtherPanel/NoticePanel/Button");
  EXPECT_FALSE(Shown("OtherPanel/NoticePanel"));
}

TEST_F(Account, MaintenanceCoversARunningGameAndKeepsTheNextFromStarting) {
  Play();
  Wait(60);
  ChangeNotice([](LMNotice& notice) { notice.error = 1; });
  // The wait is long enough for the running game to read the notice again by itself.
  Wait(21 * 60);
  ExpectTip("游戏正在维护中，请查看公告");
  EXPECT_TRUE(Shown("OtherPanel/ErroGame"));
  Look("maintenance");

  Restart();
  // At a start there is this one tip and nothing else, and the cover stays up.
  EXPECT_THAT(Tips(), testing::ElementsAre("系统正在维护中，请及时关注群内消息"));
  EXPECT_TRUE(Shown("BigBigBG"));
  Look("maintenance-at-start");
}

TEST_F(Account, AnOutdatedAppIsCountedDownAndThenNoLongerTouchesTheSave) {
  Play(30);
  ChangeNotice([](LMNotice& notice) { notice.version = "99.0.0"; });
  // The game first warns, and 25 minutes later it has quit.
  Wait(11 * 60);
  ExpectTip("当前版本需要更新，2个小时后");
  Wait(25 * 60);
  EXPECT_TRUE(game().HasQuit());

  Restart();
  Look("outdated");
  // Version 99.0.0 is shown without its dots, as 9900.
  ExpectTip("最新版本为9900");
  EXPECT_FALSE(Shown("OtherPanel/NoticePanel/Button"));
  // Saving is tried while the game is held back at the start. Once the notice admits this version
  // again, the level shows that the real save was not overwritten.
  Run(SaveLocally);
  ChangeNotice([](LMNotice& notice) { notice.morePlayerVersion = 9900; });
  Restart();
  EXPECT_GE(Player().lv, 30);
}

TEST_F(Account, ACharacterBeyondTheLimitsMeetsTheBanOverlayAndKeepsItsSave) {
  Play(30, [](PlayerCopy& player, Bag&) { player.lingshi = 5000; });
  // With the limit not yet lowered, 5000 passes the same wait without an overlay, so the later ban
  // is due to the new limit of 1000.
  Wait(11 * 60);
  EXPECT_FALSE(Shown("OtherPanel/ForbidPanel"));
  ChangeNotice([](LMNotice& notice) { notice.maxkb = 1000; });
  Restart();
  ClearScreen();
  Wait(11 * 60);
  EXPECT_TRUE(Shown("OtherPanel/ForbidPanel"));
  // The ban covers the game but takes nothing from the character.
  EXPECT_GE(Player().lingshi, 5000);
  Look("ban");
}

TEST_F(Account, ARenameTakesOneCardOnlyWhenTheNameIsAccepted) {
  Play(30, [](PlayerCopy&, Bag& bag) { Stock(bag, item_id::kRenameCard, 1); });
  const auto confirm = [&](const std::string& nick) {
    Type("OtherPanel/ChangeNick/InputField", nick);
    Click("OtherPanel/ChangeNick/Create");
  };
  Run([] { Knapsack2::instance->UseProp(*LiveBag().GetBagItem(item_id::kRenameCard)); });
  confirm("");
  ExpectTip("你还没有输入昵称");
  confirm(Tables().blockingWords.front());
  ExpectTip("敏感词汇");
  confirm("一二三四五六七八");
  Look("rename");
  // The empty, the forbidden and the overlong name have cost nothing so far. The second click
  // accepts the name cut to seven characters, and the list of names gains it after the old one.
  EXPECT_EQ(LiveBag().CountOf(item_id::kRenameCard), 1);
  Click("OtherPanel/ChangeNick/Create");
  EXPECT_THAT(Player().nicklist, testing::EndsWith("云无心_一二三四五六七_"));

  // The card is spent, so the panel is opened directly. Confirming must then fail, close the panel
  // and leave the name as it was.
  Run([] { At("OtherPanel/ChangeNick").Show(); });
  confirm("再改一次");
  ExpectTip("道具不足");
  EXPECT_FALSE(Shown("OtherPanel/ChangeNick"));
  Restart();
  EXPECT_EQ(Player().nick, "一二三四五六七");
}

}  // namespace
}  // namespace stillpeak
