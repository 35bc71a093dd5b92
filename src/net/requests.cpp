/*
 * Builds requests to the server, sends them and sorts the replies. LogIn and Submit both go
 * through Send, which alone deals with transport errors and gives an empty optional for them, so
 * callers only have to test for a value. LogIn then refuses replies that are too short or lack
 * what the style demands, while Submit hands on the server's code for IsDone and TipRefusal.
 */
#include "net/requests.hpp"

#include <cstdio>

#include "core/blob.hpp"
#include "core/text.hpp"
#include "net/login_role.hpp"
#include "protocol/storage_accounts.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

constexpr int kShortReplyLength = 30;

// The tip and the toast are independent. A style with number 16 makes the editor toast the error
// followed by "-16", whether or not the tip is on.
void ReportTransportError(const std::string& error, const RequestStyle& style) {
  if (style.tipTransportError) ShowTip(error);
  if (style.number != 0 && HelloBmob2::IsEditorVersion())
    ShowToast(fmt::format("{}-{}", error, style.number));
}

std::string WithIosAddress(const std::string& url) {
  const Settings& settings = AppSettings();
  // An empty setting would leave nothing to search for, so the address is then returned as it is.
  if (!HelloBmob2::IOS() || settings.iosReplacedUrl.empty()) return url;
  return ReplaceAll(url, settings.iosReplacedUrl, settings.serverUrl);
}

}  // namespace

bool IsShortReply(std::string_view reply) {
  return Utf16Length(reply) <= kShortReplyLength;
}

bool HoldsBlob(std::string_view field) {
  return Contains(field, EncryptionCode::kBlobPrefix);
}

engine::HttpRequest PostRequest(std::string url, std::string json) {
  return {.method = engine::HttpRequest::Method::Post,
          .url = std::move(url),
          .headers = {"Content-Type: application/x-www-form-urlencoded"},
          .body = std::move(json)};
}

// The save is turned into JSON on its own and then set as one field of the request, which is
// turned into JSON again. The live login role must exist, as it supplies the account and the
// address.
engine::HttpRequest UPInitNet(const PGSave& t, int accountType, std::string tk, int Rindex) {
  const LoginRole& role = *LoginRole::instance;
  UpRole request;
  request.update = ToJson(t);
  request.account = UploadAccount(accountType, Rindex, role.pdd.account);
  request.token = std::move(tk);
  return InitNet(role.updateRoleURL, request);
}

TaskOf<std::optional<std::string>> Send(engine::HttpRequest request, RequestStyle style) {
  if (style.iosAddress) request.url = WithIosAddress(request.url);
  // Copied before the request is moved away, and after the iOS replacement, so the log names the
  // address really used.
  const std::string url = request.url;
  engine::HttpReply reply = co_await engine::Fetch(std::move(request));
  if (!reply.Failed()) co_return std::move(reply.body);

  if (style.logTransportError) fmt::print(stderr, "The request to {} failed: {}\n", url, reply.error);
  ReportTransportError(reply.error, style);
  co_return std::nullopt;
}

TaskOf<std::optional<PGData>> LogIn(PlayerData login, RequestStyle style) {
  const engine::HttpRequest request = InitNet(LoginRole::instance->loginURL, login);
  const std::optional<std::string> body = co_await Send(request, style);
  if (!body) co_return std::nullopt;
  // The length is tested before parsing: a reply of 30 UTF-16 units is refused here, one of 31
  // goes on.
  if (IsShortReply(*body) || !Contains(*body, style.requiredText)) {
    ShowTip(std::string(style.shortReplyTip));
    co_return std::nullopt;
  }

  std::optional<PGData> reply = FromJson<PGData>(*body);
  // A reply that parses can still lack a save. Styles with number 0 skip this test and pass such
  // an account on.
  if (reply && style.missingRecordNumber != 0 && !HoldsBlob(reply->roleInfo.playerData1)) {
    ShowTip(fmt::format("{}-账号数据错误{}", reply->message, style.missingRecordNumber));
    co_return std::nullopt;
  }
  co_return reply;
}

TaskOf<std::optional<PCode>> Submit(engine::HttpRequest request, RequestStyle style) {
  const std::optional<std::string> body = co_await Send(std::move(request), style);
  if (!body) co_return std::nullopt;
  co_return FromJson<PCode>(*body);
}

bool IsDone(const PCode& reply) {
  return reply.code == kCodeDone;
}

void TipRefusal(const PCode& reply, std::string_view mark) {
  ShowTip(fmt::format("{}{}\n{}", Now().ToString(), mark, reply.message));
}

}  // namespace stillpeak
