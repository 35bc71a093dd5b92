#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stillpeak {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A reading of the game clock: a calendar date and time in whole seconds, within the years 1 to 9999.
// The game's day is that of UTC+8.
class DateTime {
 public:
  // The earliest value, 0001/01/01 00:00:00, which the clock holds until the server has answered.
  DateTime() = default;
  // For dates known to be valid; an invalid one gives the earliest value.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime FromUnix(std::int64_t serverSeconds);
  // Reads "y/m/d" or "y/m/d/h/m/s". Any other ending is ignored, so a time stamp reads as its midnight.
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  Weekday DayOfWeek() const;
  // 1 on the first of January.
  int DayOfYear() const;

  std::int64_t ToUnix() const;
  // Units of 100 nanoseconds since the earliest value.
  std::int64_t Ticks() const;

  // The midnight that starts this day.
  DateTime Date() const;
  DateTime AddDays(int days) const;
  DateTime AddHours(int hours) const;
  DateTime AddSeconds(std::int64_t seconds) const;
  std::int64_t SecondsSince(DateTime earlier) const { return seconds_ - earlier.seconds_; }
  // Whole spans of 24 hours, truncated toward zero.
  int DaysSince(DateTime earlier) const;

  std::string DayKey() const;     // 2024/02/05
  std::string TimeStamp() const;  // 2024/02/05/09:07:00
  std::string TimeId() const;     // 2024/2/5/9/7/0
  std::string ToString() const;   // 2024/2/5 9:07:00

  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t seconds_ = 0;
};

}  // namespace stillpeak
