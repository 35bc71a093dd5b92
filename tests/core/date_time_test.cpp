/*
 * Checks conversion between Unix time, calendar dates and text at a fixed offset of eight hours,
 * and the limits of the calendar.
 */
#include "core/date_time.hpp"

#include <limits>

#include <gtest/gtest.h>

namespace stillpeak {
namespace {

TEST(DateTime, ReadsServerTimeAsUtcPlusEight) {
  EXPECT_EQ(DateTime::FromUnix(1700000000).TimeStamp(), "2023/11/15/06:13:20");
  EXPECT_EQ(DateTime::FromUnix(1707667199).DayKey(), "2024/02/11");
  // One second after the line above, the day changes: midnight here is 16:00 UTC.
  const DateTime monday = DateTime::FromUnix(1707667200);
  EXPECT_EQ(monday, DateTime(2024, 2, 12));
  EXPECT_EQ(monday.DayOfWeek(), Weekday::Monday);
  EXPECT_EQ(monday.DayOfYear(), 43);
  EXPECT_EQ(monday.ToUnix(), 1707667200);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
  // TimeId pads nothing and sets the seconds to 0.
  EXPECT_EQ(DateTime(2024, 2, 5, 9, 7, 30).TimeId(), "2024/2/5/9/7/0");
}

TEST(DateTime, ParsesDatesAndDropsTheTimeOfAStamp) {
  EXPECT_EQ(DateTime::Parse("2024/2/12/8/5/30"), DateTime(2024, 2, 12, 8, 5, 30));
  // With colons the time is a single part, and only the date is kept.
  EXPECT_EQ(DateTime::Parse("2024/02/12/08:00:00"), DateTime(2024, 2, 12));
  for (const char* text : {"", "111", "2024/2", "2023/2/29", "2024/258/1", "2024/2/x", "2024/2/12/24/0/0"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, CountsDaysAcrossALeapDayAndStaysInTheCalendar) {
  const DateTime evening(2024, 2, 28, 23);
  EXPECT_EQ(evening.AddDays(2).Date(), DateTime(2024, 3, 1));
  // 25 hours lie between the two, which is one full day, although the calendar date moves by two.
  EXPECT_EQ(DateTime(2024, 3, 1).DaysSince(evening), 1);
  // Results outside the years 1 to 9999 stop at the nearest end.
  EXPECT_EQ(DateTime().AddDays(-1).DayKey(), "0001/01/01");
  EXPECT_EQ(DateTime::FromUnix(std::numeric_limits<std::int64_t>::max()).DayKey(), "9999/12/31");
}

}  // namespace
}  // namespace stillpeak
