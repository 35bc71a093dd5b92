/*
 * Turns a date into activity windows, the prefix of claim keys and the ascension's label.
 */
#include "activities/rules/calendar.hpp"

#include <fmt/core.h>

#include "core/date_time.hpp"
#include "core/new_day.hpp"

namespace stillpeak {

bool IsMerchantDay(DateTime now) {
  return IsPowerRaceDay(now);
}

bool IsGiftPackDay(DateTime now) {
  const int day = now.Day();
  return (day >= 6 && day <= 8) || (day >= 20 && day <= 22);
}

std::string PeriodKey(DateTime now) {
  // In May 2024 the 3rd gives "2024-5-08", the 12th "2024-5-" and the 25th "2024-5-20". Saved
  // claims hold these texts, so changing them would reopen offers already taken.
  const char* mark = now.Day() <= 8 ? "08" : now.Day() >= 20 ? "20" : "";
  return fmt::format("{}-{}-{}", now.Year(), now.Month(), mark);
}

std::string AscensionLabel(DateTime now) {
  const int month = now.Month();
  const bool firstHalf = now.Day() < 15;
  if (IsPowerRaceDay(now)) {
    const int start = firstHalf ? 1 : 15;
    return fmt::format("战力飞升【{0}月{1}日-{0}月{2}日】", month, start, start + 2);
  }
  if (firstHalf) return fmt::format("战力飞升下次开启时间【{}月15日-17日】", month);
  // The remainder wraps the year: 12 gives 1, and 5 gives 6.
  return fmt::format("战力飞升下次开启时间【{}月1日-3日】", month % 12 + 1);
}

}  // namespace stillpeak
