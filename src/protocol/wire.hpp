#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The records that travel between game and server; core/json.hpp reads and writes each of them.
// Times are Unix seconds.

namespace stillpeak {

// Each follows the base address directly.
namespace endpoint {
inline constexpr std::string_view kLogin = "login";            // POST PlayerData, answers PGData
inline constexpr std::string_view kRegister = "role";          // POST PlayerData, answers PCode
inline constexpr std::string_view kUpdate = "update";          // POST UpRole, answers PCode
inline constexpr std::string_view kTime = "time";              // GET, answers GTime
inline constexpr std::string_view kAdminLogin = "adminLogin";  // POST DataDelete, answers PGLogin
}  // namespace endpoint

// The codes and messages that the game tests for.
inline constexpr int kCodeOk = 200;
inline constexpr std::string_view kCodeDone = "200";
inline constexpr std::string_view kWrongCredentialsMessage = "账号或密码错误";
inline constexpr std::string_view kQueryFailedMessage = "服务器查询异常";
inline constexpr std::string_view kNameTakenMessage = "账号重复";

// An account: the body of a login or registration, and the stored record that a login returns.
struct PlayerData {
  std::string account;
  std::string password;
  int roleId = 1;
  int areaId = 10001;
  std::string nick_name;  // the cloud save's upload mark
  std::string notice;     // app version, platform and channel at registration
  int roleType = 0;
  std::string playerData1;  // the player's blob, or a storage account's shared record
  std::string playerData2;  // the equipment's blob
  std::string playerData3;  // the bag's blob
  std::int64_t time = 1;    // when the account was registered
  std::string message;
  std::string last_ip;
  std::string ios;
};

// The reply to a login.
struct PGData {
  int code = 1;
  PlayerData roleInfo;
  std::string message = "1";
  std::string token = "1";  // lets an update of this account through
  std::int64_t time = 1;
};

// The stored fields of an account, which an update replaces all at once.
struct PGSave {
  std::string playerData1;
  std::string playerData2;
  std::string playerData3;
  std::string notice;
  std::string nick_name;  // the upload mark: "1^" and the time of the upload
  std::string version;    // the player's name
  std::string reCloud;    // the player's level
  std::string reward;     // app version, platform and channel
  std::string readNum;    // the time of the upload
};

// The reply to a registration or an update.
struct PCode {
  std::string code;
  std::string message;
  std::int64_t time = 0;
};

// The body of an update.
struct UpRole {
  std::string update;  // the JSON text of a PGSave
  std::string account = "1";
  std::string token = "1";
};

// The reply to a time request.
struct GTime {
  int code = 2;
  std::int64_t time = 1;
};

// The body of a support login.
struct DataDelete {
  std::string roleId;
  std::string secret;
};

// The reply to a support login. roleInfo.password holds a pass that opens that account for a while.
using PGLogin = PGData;

}  // namespace stillpeak
