/*
 * Turns the record of a finished run into pass or fail lines. Judge picks the goals that the run
 * can decide and hands each to a small function that returns its wording, the measured result and
 * whether it was met. Report prints these verdicts and sums them up in one bool. The verdicts
 * share no state and depend only on the chronicle, so their order matters only for the printout.
 */
#include "bot/goals.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "bot/features.hpp"

namespace stillpeak::bot {
namespace {

constexpr int kGiftLevel = 484;
constexpr int kWeek = 7;
constexpr int kFewestRounds = 2;
constexpr int kMostRounds = 15;
constexpr int kUsualPercent = 90;

Verdict EarlyLevel(const Chronicle& chronicle, int level, int minutes) {
  const std::optional<Arrival> arrival = chronicle.ArrivalAt(level);
  return {fmt::format("level {} within {} minutes of play", level, minutes),
          arrival ? fmt::format("{:.1f} minutes", arrival->secondsPlayed / 60) : "not reached",
          arrival && arrival->secondsPlayed <= minutes * 60};
}

Verdict Level(const Chronicle& chronicle, LevelGoal goal) {
  const std::optional<Arrival> arrival = chronicle.ArrivalAt(goal.level);
  return {fmt::format("level {} by day {}", goal.level, goal.byDay),
          arrival ? fmt::format("day {}", arrival->day) : "not reached",
          arrival && arrival->day <= goal.byDay};
}

Verdict Gift(const Chronicle& chronicle, const Arrival& arrival) {
  // The kills and pieces are shown for information; the goal itself is met by the pill alone.
  return {fmt::format("level {} earns its gift (1,000,000 kills, 60,000 pieces)", kGiftLevel),
          fmt::format("day {}, {} kills, {} pieces", arrival.day, arrival.kills, arrival.pieces),
          chronicle.gotDefiancePill};
}

Verdict NoIdleWeek(const std::vector<Day>& days) {
  int longest = 0;
  int idle = 0;
  for (std::size_t i = 1; i < days.size(); ++i) {
    // Counts days that end just like the day before, and a new level or stage resets the count.
    // Eight days alike give 7 and fail, while seven alike give 6 and pass.
    idle = days[i].level == days[i - 1].level && days[i].stage == days[i - 1].stage ? idle + 1 : 0;
    longest = std::max(longest, idle);
  }
  return {"no week without a new level or stage", fmt::format("at most {} such days in a row", longest),
          longest < kWeek};
}

Verdict UsualFight(std::vector<int> rounds) {
  // The list is taken by value so that it can be sorted here, which gives the least, median and
  // most by position. With an even number of fights, the median is the upper of the middle two.
  std::ranges::sort(rounds);
  const auto usual =
      std::ranges::count_if(rounds, [](int n) { return n >= kFewestRounds && n <= kMostRounds; });
  // Whole-number division rounds down, so 179 of 200 fights, or 89.5%, count as 89 and miss the
  // goal.
  const auto percent = 100 * usual / std::ssize(rounds);
  return {fmt::format("{}% of fights last {} to {} rounds", kUsualPercent, kFewestRounds, kMostRounds),
          fmt::format("{}%; least {}, median {}, most {}", percent, rounds.front(), rounds[rounds.size() / 2],
                      rounds.back()),
          percent >= kUsualPercent};
}

Verdict HeartDemon(const Chronicle& chronicle) {
  const auto won = chronicle.firstUse.find("heart demon");
  const bool met = won != chronicle.firstUse.end();
  return {"the heart demon is beaten", met ? fmt::format("day {}", won->second) : "never", met};
}

Verdict EveryFeature(const Chronicle& chronicle) {
  return {"every feature is used", fmt::format("{} of {}", chronicle.firstUse.size(), Features().size()),
          chronicle.firstUse.size() == Features().size()};
}

}  // namespace

std::string Verdict::Line() const {
  // The first column is as wide as "MISSED", which keeps the goals aligned.
  return fmt::format("{:<6} {:<58} {}", met ? "ok" : "MISSED", goal, result);
}

std::vector<Verdict> Judge(const Chronicle& chronicle) {
  const auto days = std::ssize(chronicle.days);
  std::vector<Verdict> verdicts = {EarlyLevel(chronicle, 10, 10), EarlyLevel(chronicle, 30, 60)};
  for (const LevelGoal goal : kLevelGoals) {
    // A goal whose day lies beyond the run is left out unless its level was reached early. A run
    // of 10 days is judged on level 100 by day 3, but on level 200 by day 12 only if it got there.
    if (days >= goal.byDay || chronicle.ArrivalAt(goal.level)) verdicts.push_back(Level(chronicle, goal));
  }
  if (const std::optional<Arrival> arrival = chronicle.ArrivalAt(kGiftLevel))
    verdicts.push_back(Gift(chronicle, *arrival));
  verdicts.push_back(NoIdleWeek(chronicle.days));
  verdicts.push_back(UsualFight(chronicle.rounds));
  // These two are set for a full year, so a shorter run isn't blamed for them.
  if (days >= kYear) {
    verdicts.push_back(HeartDemon(chronicle));
    verdicts.push_back(EveryFeature(chronicle));
  }
  return verdicts;
}

bool Report(const std::vector<Verdict>& verdicts) {
  for (const Verdict& verdict : verdicts) fmt::print("{}\n", verdict.Line());
  return std::ranges::all_of(verdicts, &Verdict::met);
}

}  // namespace stillpeak::bot
