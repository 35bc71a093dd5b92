/*
 * Takes the player from an account to a running game. A start with a stored login plays the
 * device's save through EnterGame; a login from the account panel takes the cloud save and
 * reloads, or starts a new game if the account has none. Register sends a new role, and turns into
 * a login when the name is taken. The login for the next start is stored here only after the
 * server has accepted the account.
 */
#include <cstdio>

#include "combat/rules/offline.hpp"
#include "combat/start_battle.hpp"
#include "core/player.hpp"
#include "core/random.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"
#include "inventory/knapsack.hpp"
#include "net/login_role.hpp"
#include "net/player_info.hpp"
#include "net/requests.hpp"
#include "net/rules/plausibility.hpp"
#include "net/session.hpp"
#include "net/stored_login.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

constexpr int kLoginRequest = 18;
constexpr RequestStyle kRegistration{.number = 17, .logTransportError = true};
constexpr int kAgeDaySeconds = 84860;
constexpr float kCoverSeconds = 0.2f;
constexpr int kNeverCollected = 999999;  // a closedTime up to this is no server time
constexpr float kEarliestCheckSeconds = 60;
constexpr float kLatestCheckSeconds = 600;

// What the next start logs in with. Never a support login: that start would upload the device's own save
// to the other player's account.
std::string LoginToStore() {
  // Gives back what is already stored, so storing the result changes nothing.
  if (PlayerInfo::Current().readOtherAccount) return StoredLogin();
  const PlayerData& pdd = LoginRole::instance->pdd;
  return fmt::format("{}#{}#{}#{}", pdd.account, pdd.password, pdd.areaId, pdd.roleId);
}

Task CheckPlausibilityLater() {
  // Waits one to ten minutes, drawn anew for each entry into the game. The player and the notice
  // are read after the wait, so the check judges their state at that moment.
  co_await Seconds(Rng().Float(kEarliestCheckSeconds, kLatestCheckSeconds));
  if (!IsPlausible(Player(), Notice())) HelloBmob2::instance->Fora();
}

void AskAgain(const std::string& tip) {
  ShowTip(tip);
  LoginRole::instance->RigstAccount();
}

void StartNewGame() {
  // The Create button of the role panel reads `pass` to tell a new role from a rename.
  HelloBmob2::instance->pass = kPassNewRole;
  StartBattle2::instance->LoadMonster();
  Knapsack2::instance->InitNewGame(LoginToStore());
  ShowLevelUnlocks();
  UIManager2::instance->UpdateALLUI();
  HelloBmob2::instance->LoadModel();
}

// False when the player is left without a game to play.
bool PlayCloudSave(const PGData& reply) {
  // IsUploadable uses the same limit, so a blob too short to be uploaded counts here as no save at
  // all.
  if (reply.roleInfo.playerData1.size() < kShortestPlayerBlob) {
    StartNewGame();
    return true;
  }

  const Download download = TakeCloudSave(reply, DownloadFrom::AccountPanel);
  if (download == Download::Taken) {
    At("OtherPanel/ResetGame").Show();
    At("OtherPanel/ResetGame/Text").SetText("存档下载中。");
    HelloBmob2::instance->ShowTip("登陆成功，存档正在下载中！", true, true);
    // Stored only now that the cloud save has replaced the local one. The next start plays the
    // save file under this login, so storing it earlier could pair the account with another game's
    // save.
    StoreLogin(LoginToStore());
    ReloadGame();
  }
  // Rationed counts as settled: TakeCloudSave has already called Quit, so the account panel need
  // not open again.
  return download != Download::Failed;
}

// The reply, if the server lets the player in.
TaskOf<std::optional<PGData>> LogInOwnAccount() {
  LoginRole& role = *LoginRole::instance;
  role.PlatSettings();
  LoginRole::pstip().clear();
  const std::optional<PGData> reply = co_await LogInPlayer(role.pdd, kLoginRequest);
  if (!reply) co_return std::nullopt;

  // Both messages are tested first, so that no role id is copied from a reply that rejected the
  // credentials.
  if (Contains(reply->message, kWrongCredentialsMessage)) {
    AskAgain("账号或密码错误1");
  } else if (Contains(reply->message, kQueryFailedMessage)) {
    AskAgain("账号或密码错误2");
  } else {
    // Runs before the code is checked, because the refusal tip names the role id set here.
    TakeIdentity(*reply);
    if (reply->code == kCodeOk) co_return reply;
    TipLoginRefused(role.pdd.account, role.pdd.roleId);
  }
  co_return std::nullopt;
}

Task LogInAndPlaySaveFile() {
  const std::optional<PGData> reply = co_await LogInOwnAccount();
  if (!reply) {
    At("BigBigBG/Status").SetText("登录失败，请重新进入游戏");
    co_return;
  }
  // Written again because the reply may have brought another role id.
  StoreLogin(LoginToStore());
  co_await EnterGame(reply->time);
}

Task LogInAndPlayCloudSave() {
  const std::optional<PGData> reply = co_await LogInOwnAccount();
  // Behind the panel lies only the placeholder character, whose progress would never be saved.
  if (!reply || !PlayCloudSave(*reply)) At("OtherPanel/Account").Show();
}

void ClosePanels() {
  At("CreatRole").Hide();
  At("OtherPanel/Account").Hide();
}

Task Register() {
  LoginRole& role = *LoginRole::instance;
  const PlayerInfo& save = PlayerInfo::Current();
  // The first save travels inside the registration; the role panel calls SaveLocally before it
  // starts this task.
  role.pdd.playerData1 = save._player;
  role.pdd.playerData2 = save.equipment;
  role.pdd.playerData3 = save.bag;
  role.pdd.notice = role.BuildMark();
  role.pdd.message = fmt::format("{}.{}", role.pdd.account, role.pdd.areaId);

  const Node create = At("CreatRole/Create");
  const engine::HttpRequest request = InitNet(role.registerURL, role.pdd);
  // Keeps a second press from registering twice. The button is enabled again before the reply is
  // examined, so it stays usable after a failure.
  create.SetEnabled(false);
  const std::optional<PCode> reply = co_await Submit(request, kRegistration);
  create.SetEnabled(true);
  if (!reply) co_return;

  if (IsDone(*reply)) {
    role.NewMethod1();
    At("OtherPanel/ResetGame").Show();
    ReloadGame();
  } else if (Contains(reply->message, kNameTakenMessage)) {
    // Stored now, the login would tie the account to the new role if its own save then failed to come.
    ClosePanels();
    role.LoginIEnumerator2(false);
  } else {
    TipRefusal(*reply, "HHH");
  }
}

}  // namespace

// Gives nothing when Send fails, when the reply is a short one, or when the body is no PGData. A
// refusal that parses is returned like a success, so callers must still check `code`. The account
// is passed by value because the task needs it after the wait, for the tips.
TaskOf<std::optional<PGData>> LogInPlayer(PlayerData account, int requestNumber) {
  const engine::HttpRequest request = InitNet(LoginRole::instance->loginURL, account);
  const RequestStyle style{.number = requestNumber, .logTransportError = true};
  const std::optional<std::string> body = co_await Send(request, style);
  if (!body) co_return std::nullopt;
  if (!IsShortReply(*body)) co_return FromJson<PGData>(*body);

  if (body->empty()) {
    ShowTip("账号存在违规操作\n" + account.account);
  } else {
    ShowTip(fmt::format("{}账号异常1\n{}", account.roleId, account.account));
  }
  co_return std::nullopt;
}

void TakeIdentity(const PGData& reply) {
  LoginRole& role = *LoginRole::instance;
  role.pdd.last_ip = reply.roleInfo.last_ip;
  role.pdd.roleId = reply.roleInfo.roleId;
  // Role 42 gives 42 % 5 + 1 = 3, so the result lies between 1 and 5 for ids from 0 up.
  role.lm = role.pdd.roleId % 5 + 1;
  // An account 200000 seconds old gives 2.
  role.lo = ToInt(SaturatingSub(reply.time, reply.roleInfo.time) / kAgeDaySeconds);
  At("TopUI/Version").SetText(role.GetVersion());
}

void TipLoginRefused(const std::string& account, int roleId) {
  ShowTip(fmt::format("-账号{}数据错误1\n{}\n也可能是50级以下的账号没有数据", roleId, account));
}

Task EnterGame(std::int64_t serverTime) {
  LoginRole& role = *LoginRole::instance;
  HelloBmob2& root = *HelloBmob2::instance;
  // Must succeed before anything else runs. On failure the start cover stays up with the message,
  // so no play begins on a save that could not be read.
  if (!PlayerInfo::ReadGame()) {
    At("BigBigBG/Status").SetText("存档无法读取，请检查存档目录后重新进入游戏");
    co_return;
  }
  root.pass = kPassNewRole;
  root.Init();
  root.ChangeIcon();
  role.Start(role.Plant(false, false));
  At("Other/DongFuPanel/Closed2").SetOnClick([&role] { role.Start(role.Plant(true, false)); });
  At("OtherPanel/ResetGame").Hide();
  role.GetNotice(false, false);

  co_await Seconds(kCoverSeconds);
  At("BigBigBG").Hide();
  LogSetting2& loger = Player().loger;
  // Replaces a time that cannot serve as a starting point with the server's: 0 and 999999 are
  // replaced, 1000000 is kept unless the clock test objects.
  if (loger.closedTime <= kNeverCollected || WasStampedByAWrongClock(loger, serverTime))
    loger.closedTime = ToInt(serverTime);
  root.LoadModel();
  role.Start(CheckPlausibilityLater());
}

void LoginRole::LLLL() {
  const std::optional<PlayerData> stored = StoredAccount(Device());
  if (!stored) {
    RigstAccount();
    return;
  }
  // The role id is not restored here; TakeIdentity sets it from the login reply.
  pdd.account = stored->account;
  pdd.password = stored->password;
  pdd.areaId = stored->areaId;
  LoginIEnumerator2(true);
}

void LoginRole::LoginIEnumerator2(bool local) {
  Start(local ? LogInAndPlaySaveFile() : LogInAndPlayCloudSave());
}

void LoginRole::RegisterIEnumerator2() {
  Start(Register());
}

void LoginRole::NewMethod1() {
  StoreLogin(LoginToStore());
  ClosePanels();
}

void HelloBmob2::Fora() {
  const Node panel = At("OtherPanel/ForbidPanel");
  panel.Find("Button").SetOnClick([] { UIManager2::instance->AddQQGroup(); });
  panel.Show();
}

}  // namespace stillpeak
