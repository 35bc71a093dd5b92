/*
 * Keeps the record of a run and turns it into lines of text. Observe takes the player as he is and
 * stores first sightings alone, so its calls must follow the order of play. ArrivalAt and
 * FirstUseLines read the two maps that it fills.
 */
#include "bot/chronicle.hpp"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "bot/features.hpp"
#include "core/player.hpp"

namespace stillpeak::bot {

void Chronicle::Observe(const PlayerCopy& player, int day, double secondsPlayed) {
  // An entry that exists is left as it is, so the first sight of a level stands. Levels passed
  // between two calls get no entry.
  arrivals.try_emplace(player.lv, Arrival{day, secondsPlayed, player.Kills(), player.loger.makeECount});
  for (const Feature& feature : Features()) {
    if (!firstUse.contains(feature.name) && feature.wasUsed(player)) firstUse[feature.name] = day;
  }
}

std::optional<Arrival> Chronicle::ArrivalAt(int level) const {
  // A skipped level takes the next one seen: with entries for 10 and 13, asking for 11 gives the
  // arrival at 13.
  const auto arrival = arrivals.lower_bound(level);
  return arrival == arrivals.end() ? std::nullopt : std::optional(arrival->second);
}

std::string DayHeading() {
  return " day  level  stage  realm      power         coins    coins ever  minutes  rounds";
}

std::string DayLine(int number, const Day& day) {
  return fmt::format("{:4} {:6} {:6} {:6} {:10} {:13} {:13} {:8.1f} {:7}", number, day.level, day.stage,
                     day.realm, day.power, day.coins, day.earned, day.seconds / 60, day.rounds);
}

std::string FirstUseLines(const Chronicle& chronicle) {
  // The largest int sorts last in the map, which puts the unused features at the end.
  constexpr int kNever = std::numeric_limits<int>::max();
  std::map<int, std::string> namesByDay;
  for (const Feature& feature : Features()) {
    const auto used = chronicle.firstUse.find(feature.name);
    std::string& names = namesByDay[used == chronicle.firstUse.end() ? kNever : used->second];
    names += fmt::format("{}{}", names.empty() ? "" : ", ", feature.name);
  }
  std::string lines = "first used\n";
  for (const auto& [day, names] : namesByDay) {
    lines +=
        day == kNever ? fmt::format("  not yet  {}\n", names) : fmt::format("  day {:3}  {}\n", day, names);
  }
  return lines;
}

}  // namespace stillpeak::bot
