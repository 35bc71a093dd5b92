// stillpeak-bot: plays the game as a regular player does, and reports the pace.

#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bot/career.hpp"
#include "bot/curve.hpp"
#include "bot/goals.hpp"

namespace {

using namespace stillpeak::bot;

// True when every goal was met.
bool PlayAndReport(CareerOptions options, const std::string& curveFile) {
  fmt::print("{}\n", DayHeading());
  options.onDayEnd = [](int number, const Day& day) {
    fmt::print("{}\n", DayLine(number, day));
    // Flushed after each day so that progress shows during a long run, even when the output goes
    // to a file or pipe.
    std::fflush(stdout);
  };
  const Chronicle chronicle = PlayCareer(options);
  fmt::print("\n{}\n", FirstUseLines(chronicle));
  // The flush belongs to the test: without it, a write that fails late would go unnoticed when the
  // temporary stream is destroyed. An empty name means that no curve is wanted.
  if (!curveFile.empty() && !(std::ofstream(curveFile) << DrawCurve(chronicle) << std::flush)) {
    throw std::runtime_error("cannot write " + curveFile);
  }
  return Report(Judge(chronicle));
}

}  // namespace

int main(int argc, char** argv) {
  CareerOptions options;
  std::string curveFile;
  CLI::App app("Plays Stillpeak by presses, two visits a day, and checks the pace against its goals.");
  // The folder must not exist yet, so a run can't start on top of an older role.
  app.add_option("--data-dir", options.dataFolder,
                 "A new folder for the role; it can be played on afterwards")
      ->required()
      ->check(CLI::NonexistentPath);
  app.add_option("--days", options.days, "How long to play")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--seed", options.seed, "Odd seeds seek enlightenment first, even ones level first")
      ->capture_default_str();
  app.add_flag("--without-privilege", options.withoutPrivilege, "Switches the hang-up privilege off");
  app.add_option("--curve", curveFile, "Draws the run into this SVG file");
  // On a parse error or a request for help, this macro returns from main with CLI11's own exit
  // code.
  CLI11_PARSE(app, argc, argv);

  try {
    // Scripts can tell the outcomes apart: 0 when all goals are met, 1 when any is missed, 2 when
    // the run itself failed.
    return PlayAndReport(options, curveFile) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
  }
}
