#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace stillpeak {
struct PlayerCopy;
}

namespace stillpeak::bot {

// The character at the end of a day.
struct Day {
  int level = 0;
  int stage = 0;  // stages cleared
  std::int64_t power = 0;
  std::int64_t coins = 0;
  std::int64_t earned = 0;  // K coins ever
  int realm = 0;
  double seconds = 0;  // of play on this day
  int rounds = 0;      // of the fight that the day's last visit left running
};

// When a level was first seen.
struct Arrival {
  int day = 0;
  double secondsPlayed = 0;
  std::int64_t kills = 0;
  std::int64_t pieces = 0;
};

// What happened in a run. Days count from 1.
struct Chronicle {
  // Notes the levels and features that are new.
  void Observe(const PlayerCopy& player, int day, double secondsPlayed);
  std::optional<Arrival> ArrivalAt(int level) const;

  std::vector<Day> days;
  std::vector<int> rounds;              // of each visit's last fight
  std::map<int, Arrival> arrivals;      // by level
  std::map<std::string, int> firstUse;  // the day, by feature
  bool gotDefiancePill = false;
};

// The lines of the printed report.
std::string DayHeading();
std::string DayLine(int number, const Day& day);
std::string FirstUseLines(const Chronicle& chronicle);

}  // namespace stillpeak::bot
