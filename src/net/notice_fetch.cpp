/*
 * Fetches the server's notice and decides from it whether the app may play. The record is stored
 * in the role before anything else, because the panels, tips and gates read it through Notice().
 * The periodic form ends after the maintenance cover and the countdown for an outdated app; the
 * other form pops up new text and runs the gates, and at start-up goes on to the login.
 * PlatSettings fits the links to the channel and the notice.
 */
#include <cstdio>

#include "core/blob.hpp"
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "engine/platform.hpp"
#include "net/login_role.hpp"
#include "net/rules/version_gate.hpp"
#include "net/session.hpp"
#include "net/shared_record.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

constexpr int kMaintenanceCoversPlay = 1;  // the value of LMNotice::error that also stops a running game
constexpr double kMaintenanceGraceSeconds = 600;
constexpr int kQuietUpToLevel = 10;  // a new notice does not pop up for beginners

Node NoticePanel() {
  return At("OtherPanel/NoticePanel");
}

void OpenGroup() {
  UIManager2::instance->AddQQGroup();
}

std::int64_t LatestVersion() {
  return VersionNumber(HelloBmob2::IOS() ? Notice().iosVersion : Notice().version);
}

// A tip that names the players' group, where there is one, and whose buttons open it and the download page.
void TipWithLinks(std::string text) {
  const std::string& group = AppSettings().chatGroupNumber;
  if (!group.empty()) text += "，QQ群" + group;
  const Node tip = ShowTip(text);
  // Without a tip node there are no buttons to relabel.
  if (!tip) return;

  const Node sure = tip.Find("Sure");
  sure.SetText("加群");
  sure.OnClick(OpenGroup);
  const Node other = tip.Find("Other");
  other.Show();
  other.SetText("更新");
  other.OnClick([] { UIManager2::instance->AddWangPan(); });
}

void CoverRunningGame() {
  At("OtherPanel/ErroGame").Show();
  UIManager2::instance->SelectionDownFunction("Fight");
  ShowTip("游戏正在维护中，请查看公告");
}

void CountDownOutdatedApp(int& checksLeft) {
  if (VersionNumber(AppVersion()) >= LatestVersion()) return;
  // The counter belongs to the role and starts at 3: the first check announces 2, the second 1,
  // and the third quits.
  if (--checksLeft < 1) {
    HelloBmob2::instance->Quit();
  } else {
    ShowTip(fmt::format("当前版本需要更新，{}个小时后将会自动退出", checksLeft));
  }
}

void PopUpNewText() {
  PlayerCopy& player = Player();
  const std::string digest = EncryptionCode::GetMD5(Notice().notice);
  // The digest stands in for the text, so the same notice pops up once per player. A player at
  // level 10 returns before it is stored and can still get this notice at level 11.
  if (player.lv <= kQuietUpToLevel || digest == player.loger.notice) return;
  player.loger.notice = digest;
  NoticePanel().Show();
}

void StopForMaintenance() {
  NoticePanel().Show();
  const Node button = NoticePanel().Find("Button");
  button.SetText("加群");
  button.OnClick(OpenGroup);
  TipWithLinks("系统正在维护中，请及时关注群内消息");
}

void StopOutdatedApp() {
  At("BigBigBG").Hide();
  NoticePanel().Show();
  // PassGates makes this button close the notice; hiding it keeps the notice up.
  NoticePanel().Find("Button").Hide();
  TipWithLinks(fmt::format(
      "当前游戏版本为<color=green>{}</color>\n<color=red>最新版本为{}</color>\n请到群文件下载最新版本",
      AppVersion(), LatestVersion()));
}

// Whether the notice lets this app play.
bool PassGates(LoginRole& role) {
  // Any error stops the app here, while only kMaintenanceCoversPlay also covers a running game. An
  // error of 2 would thus block a start but not interrupt play.
  if (Notice().error != 0) {
    StopForMaintenance();
    return false;
  }

  const std::int64_t app = VersionNumber(AppVersion());
  if (VersionNumber(Player().loger.oldversion) < app) Tables().UpdateLibrary();
  // The exchange empties the waiting tip, which would otherwise show again after each reload.
  if (!LoginRole::pstip().empty()) ShowFirmTip(std::exchange(LoginRole::pstip(), ""));
  // Kept in the role because PlatSettings reads it too.
  role.oldversion = IsTooOld(app, LatestVersion(), Notice().morePlayerVersion);
  if (role.oldversion) {
    StopOutdatedApp();
    return false;
  }
  NoticePanel().Find("Button").OnClick([] { NoticePanel().Hide(); });
  return true;
}

void ExplainFailedStart() {
  fmt::print(
      stderr,
      "Stillpeak cannot start: the server at \"{}\" gave no readable notice. Check that it runs and that the "
      "settings server_url and notice_password agree with it, then start the game again.\n",
      AppSettings().serverUrl);
  At("BigBigBG/Status").SetText("无法连接服务器，请检查网络后重新进入游戏");
}

Task FetchNotice(bool showarea, bool check) {
  const StorageAccount account{Storage::Notice};
  const RequestStyle style{
      .number = 6, .logTransportError = showarea, .shortReplyTip = "账号异常7", .missingRecordNumber = 7};
  std::optional<Shared<LMNotice>> shared = co_await ReadShared<LMNotice>(account, style);
  // A failed fetch leaves the last notice in force and does not refill `quittime`. Only the fetch
  // at start-up explains itself, since no game can follow it.
  if (!shared) {
    if (showarea) ExplainFailedStart();
    co_return;
  }

  LoginRole& role = *LoginRole::instance;
  role.notice = std::move(shared->record);
  HelloBmob2::instance->quittime = HelloBmob2::kOfflineMinutes;
  NoticePanel().Find("Scroll View/Viewport/Content/Text").SetText(Notice().notice);
  // An app that has run for 300 seconds is not covered, one that has run for 700 is. A fresh start
  // is left to PassGates.
  if (Notice().error == kMaintenanceCoversPlay && Device().RunTime() > kMaintenanceGraceSeconds)
    CoverRunningGame();

  if (check) {
    CountDownOutdatedApp(role.cc1);
    co_return;
  }
  PopUpNewText();
  // PassGates stands first because its effects are wanted even without a login, as in the fetch
  // from EnterGame. Swapping the operands would skip the gates there.
  if (PassGates(role) && showarea) role.LLLL();
}

}  // namespace

void ShowChannelLinks() {
  const bool offered = LoginRole::instance->plat.addGroup;
  At("HeadBG/AddGroup").SetActive(offered);
  NoticePanel().Find("AddGroup").SetActive(offered);
}

void LoginRole::GetNotice(bool showarea, bool check) {
  Start(FetchNotice(showarea, check));
}

void LoginRole::PlatSettings() {
  // The device outranks the channel from the settings, and has to do so before WithChannelRules
  // reads it.
  if (HelloBmob2::IOS()) plat.plat = Plat::IOS;
  plat = WithChannelRules(plat);
  if (plat.plat == Plat::IOS && Notice().iosCheck) HelloBmob2::instance->RIOS();
  ShowChannelLinks();

  // Matches the buttons of an outdated app's open tip to what the channel allows.
  if (const Node tip = HelloBmob2::instance->go; tip && oldversion) {
    tip.Find("Other").SetActive(plat.WangPan);
    tip.Find("Sure").SetActive(plat.addGroup);
  }
  // Only ever shows the tile; out of season its state is left alone.
  if (Notice().niHongDao == 1 && Notice().IsNiHongSeason(nowtime)) At("Fight/MiJingPanel/JapanCopy").Show();
}

}  // namespace stillpeak
