#include <cstdio>

#include "inventory/knapsack.hpp"
#include "inventory/rules/save_blobs.hpp"
#include "net/login_role.hpp"
#include "net/player_info.hpp"
#include "net/session.hpp"
#include "net/shared_record.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

constexpr RequestStyle kBoxLogin{.number = 14, .iosAddress = true};
constexpr RequestStyle kBoxUpload{.number = 13, .iosAddress = true};
constexpr RequestStyle kTestLogin{.number = 8, .missingRecordNumber = 9, .iosAddress = true};
constexpr RequestStyle kTestUpload{.number = 7, .iosAddress = true};
constexpr RequestStyle kTestRead{
    .number = 9, .shortReplyTip = "账号异常7", .missingRecordNumber = 7, .iosAddress = true};

// Puts a save into the box from which support staff fetch it.
Task UpdatePlayerToSQL(std::string pl, std::string eq, std::string ba) {
  const StorageAccount box{Storage::BrokenSaveBox};
  const std::optional<PGData> login = co_await LogIn(box.LoginRecord(AppSettings()), kBoxLogin);
  if (!login) co_return;
  const PGSave report = DescribedSave(std::move(pl), std::move(eq), std::move(ba), *login);
  const engine::HttpRequest request = UPInitNet(report, box.Description().uploadKind, login->token, 0);
  const std::optional<PCode> reply = co_await Submit(request, kBoxUpload);
  if (reply) ShowTip(IsDone(*reply) ? "上传坏档成功" : "上传坏档失败");
}

Task UpdateTestIE(PGSave save) {
  const std::optional<PGData> login = co_await LogIn(OwnLogin(), kTestLogin);
  if (!login || !IsUploadable(save.playerData1)) co_return;
  const engine::HttpRequest request = UPInitNet(save, kOwnAccountUpload, login->token, 0);
  const std::optional<PCode> reply = co_await Submit(request, kTestUpload);
  if (!reply) co_return;
  if (!IsDone(*reply)) {
    TipRefusal(*reply);
  } else if (HelloBmob2::IsEditorVersion()) {
    fmt::print(stderr, "上传测试结果成功\n");
  }
}

Task GetTestIE() {
  const StorageAccount testFile{Storage::TestFile};
  co_await ReadSharedText(testFile, kTestRead);
}

}  // namespace

void LoginRole::UpSQLData() {
  const PlayerInfo& save = PlayerInfo::Current();
  Start(UpdatePlayerToSQL(save._player, save.equipment, save.bag));
}

void LoginRole::UpdateTest() {
  if (!PlayerInfo::SavingAllowed()) return;
  SaveBlobs blobs = SaveEncoder().Encode(Player(), *Knapsack2::instance);
  PGSave save;
  save.playerData1 = std::move(blobs.player);
  save.playerData2 = std::move(blobs.equipment);
  save.playerData3 = std::move(blobs.bag);
  Start(UpdateTestIE(std::move(save)));
}

void LoginRole::GetTest() {
  Start(GetTestIE());
}

}  // namespace stillpeak
