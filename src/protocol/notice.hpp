#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.hpp"

namespace stillpeak {

// A date and time of the game clock, as the notice writes it.
struct DTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minet = 0;  // the minute
  int second = 0;

  // The earliest value when the fields make no date.
  DateTime ToDateTime() const { return {year, month, day, hour, minet, second}; }
};

// The game's remote configuration: written by the server's operator, read by every game.
struct LMNotice {
  std::string version;  // the latest app version, on every platform but iOS
  std::string iosVersion;
  std::string notice;         // the text shown to players, with rich-text tags
  int morePlayerVersion = 0;  // how far an app's version number may lag behind the latest
  int maxArea = 3;            // the number of open areas
  int error = 0;              // maintenance: not 0 keeps games from starting; 1 also covers running ones

  // What the plausibility checks allow: combat power, level and K coins.
  std::int64_t maxce = 1'000'000'000'000'000'000;
  int maxlv = 5000;
  std::int64_t maxkb = 1'000'000'000'000'000'000;

  bool iosCheck = true;  // on iOS, show the store-review layout

  int niHongDao = 1;  // 1 opens the NiHong island during its season
  DTime nihongStart;
  DTime nihongEnd;
  std::int64_t nihongLimitHit = 0;
  std::int64_t NHMaxHp = 0;
  std::string NHbossNick;   // the name of the island's enemy
  std::string NHTitle;      // the title of the island's tile
  std::string NHintroduce;  // only carried along

  std::int64_t PMHP = 10'086'000'000'000;  // the PoMie boss's HP
  float moreExp = 0;                       // added to every player's experience rate

  // 1 puts the blind box of that number on sale.
  int manghe1 = 0;
  int manghe2 = 0;
  int manghe3 = 0;
  int manghe4 = 0;

  bool openWorld = true;  // the world boss
  std::int64_t worldHp = 100'860'000'000;
  bool openFYZB = true;  // the FengYun contest
  std::vector<int> strongList;

  bool openYBTZ = false;         // investment fund
  bool openZhanli = false;       // combat-power ascension
  bool openCaiShen = false;      // god of wealth
  bool openXiaoFei = false;      // cumulative spending
  bool openGuanAi = false;       // sign-in milestone gifts
  bool openStrong = false;       // strengthening pack
  bool openShengZhuang = false;  // divine-outfit pack
  bool openZhuling = false;      // ZhuLing pack
  bool openZhanling = false;     // battle pass and wandering merchant

  bool IsNiHongSeason(DateTime now) const {
    return now > nihongStart.ToDateTime() && now < nihongEnd.ToDateTime();
  }
};

// The notice within its storage account's playerData1; nothing when that does not decode.
std::optional<LMNotice> UnpackNotice(std::string_view playerData1);

}  // namespace stillpeak
