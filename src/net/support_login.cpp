#include <cstdio>

#include "core/text.hpp"
#include "engine/platform.hpp"
#include "net/login_role.hpp"
#include "net/player_info.hpp"
#include "net/requests.hpp"
#include "net/session.hpp"
#include "protocol/settings.hpp"
#include "shell/device.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

constexpr RequestStyle kSupportRequest{.number = 2, .logTransportError = true};
constexpr int kLoginRequest = 1;
constexpr float kDumpDelaySeconds = 5;

void ShowBarred(const std::string& account) {
  const std::string text = account + "\n该账号已经封号，如有疑问可加群找群主";
  const Node panel = At("OtherPanel/ErrorBG");
  panel.Find("Text").SetText(text);
  panel.Find("Button").SetOnClick([text] {
    ToolS::Copy(text);
    ShowTip("复制成功");
  });
  panel.Show();
  At("OtherPanel/NoticePanel").Show();
}

// Account and save change hands in one step, so that no save can reach the wrong file or account.
void TakeOver(const PlayerData& account, const PGData& reply) {
  SaveLocally();
  LoginRole& role = *LoginRole::instance;
  role.pdd = account;
  role.pdd.ios = reply.roleInfo.notice;
  TakeIdentity(reply);
  PlayerInfo::AwaitLogin();
  PlayerInfo& save = PlayerInfo::Current();
  save.readOtherAccount = true;
  save._player = reply.roleInfo.playerData1;
  save.equipment = reply.roleInfo.playerData2;
  save.bag = reply.roleInfo.playerData3;
}

// True once the account's save is the live game.
TaskOf<bool> LoginIEnumerator(PlayerData account) {
  LoginRole::instance->PlatSettings();
  const std::optional<PGData> reply = co_await LogInPlayer(account, kLoginRequest);
  if (!reply) co_return false;

  if (Contains(reply->message, kWrongCredentialsMessage)) {
    ShowBarred(account.account);
  } else if (reply->code == kCodeOk) {
    TakeOver(account, *reply);
    At("OtherPanel/Account").Hide();
    UIManager2::instance->ClearSlots();
    co_await EnterGame(reply->time);
    co_return true;
  } else if (Contains(reply->message, kQueryFailedMessage)) {
    TakeOver(account, *reply);
    HelloBmob2::instance->pass = kPassNewRole;
    At("CreatRole").Show();
    At("BigBigBG").Hide();
  } else {
    TipLoginRefused(account.account, reply->roleInfo.roleId);
  }
  co_return false;
}

Task LoginRoleid(std::string roleidurl) {
  const DataDelete asked{.roleId = std::string(Trim(ToolS::Paste())), .secret = LoginRole::pasf()};
  const engine::HttpRequest request = InitNet(roleidurl, asked);
  const std::optional<std::string> body = co_await Send(request, kSupportRequest);
  const std::optional<PGLogin> reply = FromJson<PGLogin>(body.value_or(""));
  if (!reply) co_return;
  if (reply->code != kCodeOk) {
    ShowTip("客服登录失败\n" + reply->message);
    co_return;
  }

  PlayerData account;
  account.account = reply->roleInfo.account;
  account.password = reply->roleInfo.password;
  account.areaId = reply->roleInfo.areaId;
  LoginRole::instance->GetNotice(false, false);
  const bool loaded = co_await LoginIEnumerator(account);
  if (!loaded) co_return;
  co_await Seconds(kDumpDelaySeconds);
  LoginRole::instance->WriteLocalData();
}

void WriteStringToFile(const std::string& filePath, const std::string& content) {
  if (Device().Disk().Exists(filePath)) {
    fmt::print(stderr, "文件已存在。\n");
  } else if (Device().Disk().Write(filePath, content)) {
    fmt::print(stderr, "文件已创建并写入内容。\n");
  } else {
    fmt::print(stderr, "发生错误: cannot write {}\n", filePath);
  }
}

}  // namespace

void OfferSupportLogin() {
  for (const char* path : {"OtherPanel/Account/Support", "OtherPanel/NoticePanel/Support"}) {
    At(path).SetActive(AppSettings().HasSupportSecret());
    At(path).SetOnClick([] { LoginRole::instance->LoginROLE(); });
  }
}

const std::string& LoginRole::pasf() {
  return AppSettings().supportSecret;
}

void LoginRole::LoginROLE() {
  Start(LoginRoleid(roleidURL));
}

void LoginRole::WriteLocalData() const {
  const DateTime local = DateTime(1970, 1, 1).AddSeconds(Device().LocalTime());
  const std::string stamp = fmt::format("{:04}年{:02}月{:02}日{:02}点{:02}分", local.Year(), local.Month(),
                                        local.Day(), local.Hour(), local.Minute());
  const PlayerInfo& save = PlayerInfo::Current();
  int part = 0;
  for (const std::string* blob : {&save._player, &save.equipment, &save.bag}) {
    WriteStringToFile(
        fmt::format("{}/{}_Playerdata{}_{}.txt", AppSettings().dumpFolder, pdd.roleId, ++part, stamp), *blob);
  }
}

}  // namespace stillpeak
