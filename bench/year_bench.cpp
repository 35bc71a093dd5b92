// The bot plays a year. Each goal of the pacing is printed beside its result, and a miss fails the run.

#include <chrono>

#include <fmt/core.h>

#include "bot/career.hpp"
#include "bot/goals.hpp"
#include "support/scratch_folder.hpp"

// Plays kYear days in a temporary folder and prints progress from the callback while PlayCareer
// runs. Judge then turns the chronicle into verdicts, the run's own duration joins them as one
// more, and the result of Report decides the exit code.
int main() {
  using namespace stillpeak::bot;
  constexpr int kDaysPerLine = 28;
  constexpr double kMostMinutes = 10;

  const stillpeak::ScratchFolder folder;
  CareerOptions options;
  options.dataFolder = folder.Path();
  options.days = kYear;
  options.onDayEnd = [](int number, const Day& day) {
    // Prints days 1, 29, 57 and so on.
    if (number % kDaysPerLine == 1) fmt::print("{}\n", DayLine(number, day));
  };

  fmt::print("{}\n", DayHeading());
  const auto start = std::chrono::steady_clock::now();
  const Chronicle chronicle = PlayCareer(options);
  // The ratio makes count() give minutes: 90 s becomes 1.5.
  const std::chrono::duration<double, std::ratio<60>> minutes = std::chrono::steady_clock::now() - start;
  fmt::print("\n{}\n", FirstUseLines(chronicle));

  std::vector<Verdict> verdicts = Judge(chronicle);
  verdicts.push_back({fmt::format("the year plays in under {} minutes", kMostMinutes),
                      fmt::format("{:.1f} minutes", minutes.count()), minutes.count() < kMostMinutes});
  return Report(verdicts) ? 0 : 1;
}
