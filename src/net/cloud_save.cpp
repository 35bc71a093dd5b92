/*
 * Moves the save between the device and the cloud. An upload logs in, compares the stored player
 * with the device's own, and submits a PGSave; a download logs in and leaves the checks, the
 * ruling and the replacement to TakeCloudSave. A lock in the device's preferences links the two: a
 * download sets it, a later upload moves it on, and the next ruling on a download reads it.
 */
#include "core/blob.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"
#include "engine/platform.hpp"
#include "inventory/rules/save_blobs.hpp"
#include "net/login_role.hpp"
#include "net/player_info.hpp"
#include "net/requests.hpp"
#include "net/session.hpp"
#include "protocol/storage_accounts.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

constexpr const char* kDeviceLockKey = "loginCount5";
constexpr int kEditorMarkLeadSeconds = 2000;  // spares the developer the wait before a download

constexpr RequestStyle kUploadLogin{.number = 4, .iosAddress = true};
constexpr RequestStyle kUpload{.number = 3, .iosAddress = true};
constexpr RequestStyle kDownloadLogin{
    .number = 5, .shortReplyTip = "账号异常7", .missingRecordNumber = 7, .iosAddress = true};

int DeviceLock() {
  // A preference that yields no number reads as kLockOpen.
  return ParseInt(Device().Preferences().Get(kDeviceLockKey).value_or("")).value_or(kLockOpen);
}

void ShowPendingTip(const std::string& text) {
  // Appends, so that a tip already waiting, such as the ruling's from TakeCloudSave, is shown
  // together with this text.
  LoginRole::pstip() += text;
  ShowFirmTip(LoginRole::pstip());
}

// Stricter than decoding alone: one lost record fails the whole list, so a download cannot swap
// the local items for a partial set.
template <class Record>
bool IsSoundList(const std::string& blob) {
  const std::optional<DecodedList<Record>> list = DecodeList<Record>(blob);
  return !blob.empty() && list && !list->lostRecords;
}

// The device's save never replaces one that is further on in both level and experience, or unreadable.
bool MayReplace(const std::string& storedBlob) {
  const std::optional<std::string> text = EncryptionCode::DecompressString1(storedBlob);
  if (text == "") return true;
  const std::optional<PlayerCopy> stored = FromJson<PlayerCopy>(text.value_or(""));
  if (!stored) return false;
  // Being ahead in one figure is not enough to block. With the device at level 50 and 900
  // experience, a stored level 60 with 800 may be replaced; a tie also counts as not ahead.
  if (stored->lv <= Player().lv || stored->exp <= Player().exp) return true;

  // The editor overwrites even a save that is further on, with a toast that gives its level.
  if (!HelloBmob2::IsEditorVersion()) return false;
  ShowToast(fmt::format("服务器等级为{}", stored->lv));
  return true;
}

// The blobs are taken by value because the task suspends at the login and must still own them
// afterwards.
Task UpdatePlayerToServerIE(std::string pl, std::string eq, std::string ba) {
  LoginRole& role = *LoginRole::instance;
  const int roleId = role.pdd.roleId;
  const std::optional<PGData> login = co_await LogIn(OwnLogin(), kUploadLogin);
  const bool sameRole = role.pdd.roleId == roleId;  // a support login may have come between
  if (!login || login->code != kCodeOk || !sameRole || !MayReplace(login->roleInfo.playerData1)) co_return;
  // The login's time also sets the game clock, even if the blob then proves unfit to send.
  role.ParseTime(login->time);
  if (!IsUploadable(pl)) co_return;

  // `nick_name` carries the upload mark, not a name. It is built from the server's time, in the
  // editor from 2000 seconds earlier (10000 becomes 8000), and comes back to RuleOnDownload as
  // `uploadMark`.
  PGSave save = DescribedSave(std::move(pl), std::move(eq), std::move(ba), *login);
  save.nick_name =
      UploadMark(SaturatingSub(login->time, HelloBmob2::IsEditorVersion() ? kEditorMarkLeadSeconds : 0));
  // Read before sending. If a download locks an open device while the upload is in flight, the old
  // value keeps that lock from being marked as uploaded since.
  const int lock = DeviceLock();
  const engine::HttpRequest request = UPInitNet(save, kOwnAccountUpload, login->token, 0);
  const std::optional<PCode> reply = co_await Submit(request, kUpload);
  if (!reply || !IsDone(*reply)) co_return;

  if (lock == kLockDownloaded) SetDeviceLock(kLockUploadedSince);
  // Cleared only on success, so after a failed upload the next one that gets through is still
  // announced.
  if (std::exchange(role.showtip, false)) {
    HelloBmob2::instance->ShowTip(
        "上传成功！已经将存档上传至服务器，换手机或者其他情况无法使用手机可从服务器恢复", true, true);
  }
  role.UpdateRank("0", false, false);
}

Task GetPlayerInServerIE() {
  LoginRole::pstip().clear();
  const std::optional<PGData> login = co_await LogIn(OwnLogin(), kDownloadLogin);
  if (!login || TakeCloudSave(*login, DownloadFrom::Settings) != Download::Taken) co_return;

  HelloBmob2::instance->ShowTip("存档下载完毕！请重新进入游戏", true, true);
  ShowPendingTip("你的读档次数已经用完，每周会重置为7次读档（签到天数为7的倍数时会重置为7次）");
  HelloBmob2::instance->Quit();
}

}  // namespace

void SetDeviceLock(int state) {
  Device().Preferences().Set(kDeviceLockKey, std::to_string(state));
}

bool IsUploadable(const std::string& playerBlob) {
  return playerBlob.size() >= kShortestPlayerBlob && HoldsBlob(playerBlob);
}

// Copies just what identifies the account, so the save blobs that Register puts into pdd are not
// sent with every login.
PlayerData OwnLogin() {
  const PlayerData& pdd = LoginRole::instance->pdd;
  PlayerData login;
  login.account = pdd.account;
  login.password = pdd.password;
  login.areaId = pdd.areaId;
  return login;
}

// Several fields carry something other than their names suggest: `version` the nick, `reCloud` the
// level, `reward` the build mark and `readNum` the server time. The caller still has to fill
// `nick_name`.
PGSave DescribedSave(std::string pl, std::string eq, std::string ba, const PGData& login) {
  PGSave save;
  save.playerData1 = std::move(pl);
  save.playerData2 = std::move(eq);
  save.playerData3 = std::move(ba);
  save.version = Player().nick;
  save.reCloud = std::to_string(Player().lv);
  save.reward = LoginRole::instance->BuildMark();
  save.notice = login.roleInfo.notice;
  save.readNum = std::to_string(login.time);
  return save;
}

// All three blobs are checked and the ruling is made before the local game is touched.
Download TakeCloudSave(const PGData& reply, DownloadFrom from) {
  const PlayerData& stored = reply.roleInfo;
  auto player = FromJson<PlayerCopy>(EncryptionCode::DecompressString1(stored.playerData1).value_or(""));
  if (!player || !IsSoundList<Equipment2>(stored.playerData2) || !IsSoundList<Item2>(stored.playerData3)) {
    ShowTip("服务器上的存档已损坏，本机存档没有改动");
    return Download::Failed;
  }

  const DownloadRuling ruling = RuleOnDownload({.from = from,
                                                .uploadMark = stored.nick_name,
                                                .serverTime = reply.time,
                                                .allowance = player->loger.loginCount5,
                                                .deviceLock = DeviceLock()});
  if (!ruling.allowed) {
    HelloBmob2::instance->Quit();
    ShowPendingTip(ruling.tip);
    return Download::Rationed;
  }

  // The allowance is spent inside the downloaded player, so 3 left becomes 2 in the game written
  // here. That is why only this blob is packed anew, while the other two pass through as stored.
  --player->loger.loginCount5;
  const std::string playerBlob = EncryptionCode::CompressString1(ToJson(*player));
  if (!PlayerInfo::ReplaceGame(playerBlob, stored.playerData2, stored.playerData3)) return Download::Failed;
  LoginRole::pstip() = ruling.tip;
  // Set only after ReplaceGame has succeeded; a failed replacement leaves the lock as it was.
  SetDeviceLock(kLockDownloaded);
  UIManager2::instance->SelectionDownFunction("Fight");
  UIManager2::instance->UpdateEquip();
  return Download::Taken;
}

void LoginRole::UpdatePlayerToServer(std::string pl, std::string eq, std::string ba) {
  // `showtip` doubles as the sign that the player asked. It gets an upload past a damaged save,
  // but not past SavingAllowed.
  const bool askedByPlayer = showtip;
  if (!PlayerInfo::SavingAllowed() || (PlayerInfo::MetDamage() && !askedByPlayer)) return;
  Start(UpdatePlayerToServerIE(std::move(pl), std::move(eq), std::move(ba)));
}

void LoginRole::GetPlayerInServer() {
  Start(GetPlayerInServerIE());
}

void LoginRole::Merge(int& ar) {
  if (ar == 4 && !HelloBmob2::IOS()) ar = 3;
}

}  // namespace stillpeak
