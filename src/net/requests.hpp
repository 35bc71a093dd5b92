#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json.hpp"
#include "engine/http.hpp"
#include "protocol/wire.hpp"
#include "shell/game.hpp"

// The steps from which every exchange with the server is made. Nothing here retries.
namespace stillpeak {

// How one request goes out and tells of its failures. Keep each in a named constant.
struct RequestStyle {
  int number = 0;  // the editor toasts a transport error followed by "-<number>"; 0: no toast
  bool tipTransportError = false;
  bool logTransportError = false;  // on standard error
  std::string_view shortReplyTip = "账号异常9";
  std::string_view requiredText = "";  // a login reply without it counts as a short one
  int missingRecordNumber = 0;         // ends the tip that refuses an account without a blob; 0: no such test
  bool iosAddress = false;             // on iOS the address that the settings name is replaced
};

// A login reply of this many characters or fewer is a refusal.
bool IsShortReply(std::string_view reply);
// Whether a stored field holds a blob.
bool HoldsBlob(std::string_view field);

// A POST of a JSON text.
engine::HttpRequest PostRequest(std::string url, std::string json);

template <class Record>
engine::HttpRequest InitNet(std::string url, const Record& t) {
  return PostRequest(std::move(url), ToJson(t));
}

// The update of the account that an upload kind and index name; `tk` is the token of its last login.
engine::HttpRequest UPInitNet(const PGSave& t, int accountType, std::string tk, int Rindex);

// Each of these gives nothing after a failure, which it has reported as `style` says.
TaskOf<std::optional<std::string>> Send(engine::HttpRequest request, RequestStyle style);
TaskOf<std::optional<PGData>> LogIn(PlayerData login, RequestStyle style);
// Sends a registration or an update. The server's refusal is a reply, not a failure.
TaskOf<std::optional<PCode>> Submit(engine::HttpRequest request, RequestStyle style);

bool IsDone(const PCode& reply);
// Shows the clock, `mark` and the server's message.
void TipRefusal(const PCode& reply, std::string_view mark = "CCC");

}  // namespace stillpeak
