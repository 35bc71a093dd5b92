#include "net/shared_record.hpp"

#include "net/login_role.hpp"
#include "protocol/packing.hpp"

namespace stillpeak {

TaskOf<std::optional<Shared<std::string>>> ReadSharedText(StorageAccount account, RequestStyle style) {
  const PlayerData login = account.LoginRecord(AppSettings());
  const std::optional<PGData> reply = co_await LogIn(login, style);
  if (!reply) co_return std::nullopt;

  if (HoldsBlob(reply->roleInfo.playerData1)) LoginRole::instance->ParseTime(reply->time);
  PGSave stored;
  stored.playerData1 = reply->roleInfo.playerData1;
  std::optional<std::string> text = UnpackRecord(account.Description().packing, stored);
  if (!text) co_return std::nullopt;
  Shared<std::string> shared{.record = std::move(*text), .account = account, .token = reply->token};
  co_return shared;
}

TaskOf<bool> WriteSharedText(StorageAccount account, std::string token, std::string json,
                             RequestStyle style) {
  const PGSave payload = PackRecord(account.Description().packing, json);
  const engine::HttpRequest request =
      UPInitNet(payload, account.Description().uploadKind, token, account.index);
  const std::optional<PCode> reply = co_await Submit(request, style);
  if (!reply) co_return false;
  if (!IsDone(*reply)) TipRefusal(*reply);
  co_return IsDone(*reply);
}

}  // namespace stillpeak
