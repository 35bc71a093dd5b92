/*
 * Keeps a date and time as one count of whole seconds since 0001/01/01 00:00:00 and derives the
 * calendar fields and texts from it on demand. std::chrono converts between day counts and year,
 * month and day, while hours, minutes and seconds come from remainders. Each new count passes the
 * range check in SecondsOf or the clamp in AddSeconds, so it stays between 0 and the last second
 * of year 9999. The divisions and remainders rely on it not being negative.
 */
#include "core/date_time.hpp"

#include <algorithm>
#include <array>
#include <chrono>

#include <fmt/core.h>

#include "core/saturate.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

constexpr std::int64_t SecondsAt(chrono::sys_days day) {
  return (day - kFirstDay).count() * kDay;
}

constexpr std::int64_t kLastSecond = SecondsAt(chrono::year(10000) / 1 / 1) - 1;
// The eight hours of UTC+8 are already in this offset, so server second 0 reads as 1970/01/01
// 08:00:00 and the field methods need no zone shift.
constexpr std::int64_t kUnixEpoch = SecondsAt(chrono::year(1970) / 1 / 1) + 8 * kHour;

chrono::sys_days DayAt(std::int64_t seconds) {
  return kFirstDay + chrono::days(seconds / kDay);
}

// Year, month, day, hour, minute, second.
using Parts = std::array<int, 6>;

// The ranges alone let 2023/2/29 through; date.ok() then rejects days that the month lacks.
std::optional<std::int64_t> SecondsOf(const Parts& parts) {
  constexpr Parts kLowest{1, 1, 1, 0, 0, 0};
  constexpr Parts kHighest{9999, 12, 31, 23, 59, 59};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i] < kLowest[i] || parts[i] > kHighest[i]) return std::nullopt;
  }
  const auto [year, month, day, hour, minute, second] = parts;
  const chrono::year_month_day date = chrono::year(year) / month / day;
  if (!date.ok()) return std::nullopt;
  return SecondsAt(date) + hour * kHour + minute * kMinute + second;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : seconds_(SecondsOf({year, month, day, hour, minute, second}).value_or(0)) {}

DateTime DateTime::FromUnix(std::int64_t serverSeconds) {
  return DateTime().AddSeconds(SaturatingAdd(kUnixEpoch, serverSeconds));
}

// Only a text of exactly six pieces is read in full. "2024/02/05/09:07:00" splits into four, so
// its first three are used. A piece that ParseInt cannot read becomes -1, below every lowest
// value, so SecondsOf refuses the whole text.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const auto pieces = SplitViews(text, '/');
  Parts parts{};
  const std::size_t count = pieces.size() == parts.size() ? parts.size() : 3;
  if (pieces.size() < count) return std::nullopt;
  for (std::size_t i = 0; i < count; ++i) parts[i] = ParseInt(pieces[i]).value_or(-1);
  const auto seconds = SecondsOf(parts);
  if (!seconds) return std::nullopt;
  return DateTime().AddSeconds(*seconds);
}

int DateTime::Year() const {
  return static_cast<int>(chrono::year_month_day(DayAt(seconds_)).year());
}

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(seconds_)).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(seconds_)).day()));
}

// At 09:07:00 the day is 32820 seconds old: 32820 / 3600 gives hour 9, and the remainder 420 / 60
// gives minute 7.
int DateTime::Hour() const {
  return static_cast<int>(seconds_ % kDay / kHour);
}

int DateTime::Minute() const {
  return static_cast<int>(seconds_ % kHour / kMinute);
}

int DateTime::Second() const {
  return static_cast<int>(seconds_ % kMinute);
}

// The cast works because c_encoding() counts from 0 for Sunday, the order in which Weekday lists
// its values.
Weekday DateTime::DayOfWeek() const {
  return static_cast<Weekday>(chrono::weekday(DayAt(seconds_)).c_encoding());
}

int DateTime::DayOfYear() const {
  return DaysSince(DateTime(Year(), 1, 1)) + 1;
}

std::int64_t DateTime::ToUnix() const {
  return seconds_ - kUnixEpoch;
}

// Even the last second of year 9999 gives about 3.2e18, which fits in 64 bits.
std::int64_t DateTime::Ticks() const {
  return seconds_ * kTicksPerSecond;
}

DateTime DateTime::Date() const {
  return AddSeconds(-(seconds_ % kDay));
}

DateTime DateTime::AddDays(int days) const {
  return AddSeconds(days * kDay);
}

DateTime DateTime::AddHours(int hours) const {
  return AddSeconds(hours * kHour);
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
  DateTime later;
  later.seconds_ = std::clamp<std::int64_t>(SaturatingAdd(seconds_, seconds), 0, kLastSecond);
  return later;
}

// From 23:00 to 01:00 the next day is 0 days. To count calendar days, take Date() of both sides
// first.
int DateTime::DaysSince(DateTime earlier) const {
  return static_cast<int>(SecondsSince(earlier) / kDay);
}

std::string DateTime::DayKey() const {
  return fmt::format("{:04}/{:02}/{:02}", Year(), Month(), Day());
}

std::string DateTime::TimeStamp() const {
  return fmt::format("{}/{:02}:{:02}:{:02}", DayKey(), Hour(), Minute(), Second());
}

std::string DateTime::TimeId() const {
  return fmt::format("{}/{}/{}/{}/{}/0", Year(), Month(), Day(), Hour(), Minute());
}

std::string DateTime::ToString() const {
  return fmt::format("{}/{}/{} {}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

}  // namespace stillpeak
