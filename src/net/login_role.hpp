#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/date_time.hpp"
#include "net/rules/channel.hpp"
#include "protocol/notice.hpp"
#include "protocol/wire.hpp"
#include "shell/game.hpp"

namespace stillpeak {

// The account, the game clock, the notice and the cloud save. Its node is always shown, so tasks
// started here outlive any panel. Shared records are read and written through net/shared_record.hpp.
class LoginRole : public Script, public SingleInstance<LoginRole> {
 public:
  // Start-up (login_role.cpp). Init starts the first notice fetch, which leads on to the login.
  void Init();
  // The label of the top bar: area, app version and a letter for the platform.
  std::string GetVersion() const;
  // Adds the newest area's bonus to the experience rate `mexp` of a character of level `lllv`.
  void MoreExp(int lllv, float& mexp) const;
  int AreaNumber() const;
  // App version, platform and channel in one word, for the server's operator.
  std::string BuildMark() const;

  // The game clock (game_clock.cpp).
  void ParseTime(std::int64_t time) { nowtime = DateTime::FromUnix(time); }
  std::string GetNowTimeFormatShort() const { return nowtime.DayKey(); }
  std::string GetNowTimeFormat() const { return nowtime.TimeStamp(); }
  static std::string GetNowTimeFormat(DateTime dt) { return dt.TimeStamp(); }
  static std::optional<DateTime> GetNowTimeFormat(std::string_view content) {
    return DateTime::Parse(content);
  }
  std::string GetTimeID() const { return nowtime.TimeId(); }
  // Asks the server for the time and sets the clock. Gives the Unix time, or nothing on a failure,
  // which the editor shows with `requestNumber`.
  TaskOf<std::optional<int>> FetchTime(int requestNumber);
  // Starts the minute timer's sync, which also watches the speed of the device's clock.
  void Cgt();
  void GetTime();
  // The gate before a high enhancement try: true once the server has answered, else a tip and false.
  TaskOf<bool> GoSeverEquipStrong();
  // In the editor, moves the clock to a known Monday plus testNum days.
  void TestTime();

  // The notice (notice_fetch.cpp). `showarea` goes on to the login; `check` is the periodic form.
  void GetNotice(bool showarea = false, bool check = true);
  // Shows the links that the channel allows, and the NiHong tile in its season.
  void PlatSettings();

  // The account panel (account_panel.cpp).
  void RigstAccount();
  void IsLogin(bool login);

  // Login and registration (login.cpp).
  // Logs in with the stored login, or else opens the account panel.
  void LLLL();
  // `local` plays the save file; otherwise the account's cloud save is taken.
  void LoginIEnumerator2(bool local);
  void RegisterIEnumerator2();
  // Stores the login and closes the role and account panels.
  void NewMethod1();

  // The cloud save (cloud_save.cpp). Once a damaged save was met, only uploads with `showtip` go out.
  void UpdatePlayerToServer(std::string pl, std::string eq, std::string ba);
  void GetPlayerInServer();
  // Area 4 has been merged into area 3, except on iOS.
  static void Merge(int& ar);

  // Rank lists (ranking.cpp). `query` shows "Level", "CE" or "LST"; otherwise the player's entry is sent.
  void UpdateRank(const std::string& rankType, bool query, bool tip);

  // Reports and tests for support (save_report.cpp).
  void UpSQLData();
  void UpdateTest();
  void GetTest();

  // The support login (support_login.cpp): opens the role whose id is on the clipboard.
  void LoginROLE();
  void WriteLocalData() const;
  // The support secret; empty unless one was configured.
  static const std::string& pasf();

  // Offline income (combat/offline_income.cpp).
  Task Plant(bool ingame, bool hangvip);
  void IEPLANT();
  // The quick fight: two hours of income at once. `reduce` is added to the K coins.
  void TwoHourEndclose(int reduce);
  // Makes room on the role sheet for the hidden weapon and the artifact.
  void UpdateAnQi();

  // The PoMie record of the area (events/pomie_exchange.cpp). `flush` refills the event's panel.
  Task GetPoMieBoss(bool flush);
  void UpdatePoMie(bool flush);

  // These two outlive a reload of the scene.
  static std::string& pstip();     // a tip that waits for the next notice
  static bool& limitStrongZero();  // the account panel's Login was used in this run

  std::string loginURL{endpoint::kLogin};
  std::string registerURL{endpoint::kRegister};
  std::string updateRoleURL{endpoint::kUpdate};
  std::string timeURL{endpoint::kTime};
  std::string roleidURL{endpoint::kAdminLogin};

  PlayerData pdd;                  // the player's own account
  int lm = 0;                      // role id modulo 5, plus 1; some displayed figures add it
  int lo = 0;                      // the account's age at login, in days of 84,860 seconds
  DateTime nowtime;                // the last server time
  std::optional<LMNotice> notice;  // always there once the start cover has lifted
  PlatSetting plat;
  bool oldversion = false;  // the app is too old to play
  int cc1 = 3;              // periodic checks left before an outdated app quits
  bool showtip = false;     // announce the next successful upload
  bool initmodel = true;    // the model view is not yet set up
  int testNum = 0;          // days that TestTime adds; the layout sets it
  Node selectRank;          // the marker of the player's own row in the ranking

 private:
  // Builds the endpoints' addresses.
  void URI();
  // Pays `span` seconds of offline income. `nexttime` starts the next span.
  void EndClosed(std::int64_t span, int nexttime, bool ingame, const std::string& logtime, bool hangvip);
};

// The notice, or its defaults before the first fetch.
const LMNotice& Notice();

}  // namespace stillpeak
