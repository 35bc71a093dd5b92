/*
 * Rolls a character's record over to the next day and turns a rank place into honour. StartNewDay
 * clears the daily counters, books the coins, and then lets two helpers advance the PoMie week and
 * the power race. Those helpers keep their phase in the record itself, so what they do depends on
 * what an earlier sign-in left there.
 */
#include "core/new_day.hpp"

#include <utility>

#include <fmt/core.h>

#include "core/date_time.hpp"
#include "core/lists.hpp"
#include "core/month_cards.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"

namespace stillpeak {
namespace {

constexpr std::size_t kCoinTotalsKept = 30;
constexpr std::size_t kOfflineLogLimit = 250;
constexpr std::size_t kOfflineLogKept = 200;

// A sign-in from Friday to Sunday arms the reset; the first one of the next week carries it out.
void AdvancePoMieWeek(PlayerCopy& player, DateTime now) {
  if (IsPoMieWeekend(now)) {
    player.resetPM2 = true;
  } else if (std::exchange(player.resetPM2, false)) {
    player.pp.score = 0;
    player.pp.round = 0;
    player.pp.Whit = 0;
  }
}

// logtime holds the phase: 0 until a window is opened, then the day of the month that opened it.
// Signing in on the 2nd stores 2 and notes maxce as the baseline, the 3rd changes nothing, and the
// 4th sets 0 again.
void AdvancePowerRace(LogSetting2& log, DateTime now) {
  ZhanLiFeiSheng& race = log.zhanli;
  if (!IsPowerRaceDay(now)) {
    race.logtime = 0;
  } else if (race.logtime == 0 && race.curTime != now.DayKey()) {
    race.curTime = now.DayKey();
    race.cur = 0;
    race.logtime = now.Day();
    race.maxce = log.maxce;
    race.maxcelist.push_back(log.maxce);
  }
}

}  // namespace

int HonourForPlace(std::int64_t place) {
  constexpr std::pair<int, int> kHonourUpToPlace[] = {
      {0, 0},   {1, 200}, {3, 180}, {6, 165}, {10, 150}, {15, 135}, {20, 120}, {30, 105},
      {40, 95}, {50, 85}, {60, 75}, {70, 70}, {80, 65},  {90, 60},  {100, 55}, {9998, 50}};
  // Rows ascend by last place and the first that fits wins: place 12 passes 10 and stops at 15,
  // for 135. Places of 0 and below earn 0, as do those past 9998.
  for (const auto& [lastPlace, honour] : kHonourUpToPlace) {
    if (place <= lastPlace) return honour;
  }
  return 0;
}

std::string PayRankHonour(PlayerCopy& player, std::int64_t place, std::string_view listName) {
  const float factor = TenthPerCard(player.loger);
  const int honour = ToInt(factor * static_cast<float>(HonourForPlace(place)));
  AddTo(player.rongyu, honour);
  AddTo(player.loger.allrongyu, honour);
  return fmt::format("当前<color=red>{}</color>为第{}名，获得{}荣誉值，其中月卡加成{}%", listName, place,
                     honour, FormatFixed((factor - 1) * 100, 0));
}

bool IsPoMieWeekend(DateTime now) {
  const Weekday day = now.DayOfWeek();
  return day == Weekday::Friday || day == Weekday::Saturday || day == Weekday::Sunday;
}

bool IsPowerRaceDay(DateTime now) {
  const int day = now.Day();
  return day <= 3 || (day >= 15 && day <= 17);
}

void StartNewDay(PlayerCopy& player, DateTime now, int downloadLock, int coins) {
  LogSetting2& log = player.loger;
  log.clearCopy.clear();
  log.clearBOSS.clear();
  log.quickFight = 0;
  log.Dhit = 0;
  log.richang2 = {};
  player.clearLST = false;
  player.dayHitCount = 0;

  player.AddLingshi(coins);
  // Follows AddLingshi so that the recorded total includes today's coins.
  log.lscc.push_back(log.alllingshi);
  KeepLast(log.lscc, kCoinTotalsKept);
  AddTo(log.bug5, 1);
  // True on days 7, 14 and so on; an empty list would also pass, since 0 % 7 is 0.
  if (player.SignInDays() % 7 == 0) log.loginCount5 = downloadLock;
  AdvancePoMieWeek(player, now);
  AdvancePowerRace(log, now);
  if (log.closeList.size() > kOfflineLogLimit) KeepLast(log.closeList, kOfflineLogKept);
}

}  // namespace stillpeak
