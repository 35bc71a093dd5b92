// What the game costs when it is left running: the start, the window's processor share and its memory.

#include <chrono>
#include <ctime>
#include <fstream>

#include <malloc.h>

#include "app/app.hpp"
#include "desktop/window.hpp"
#include "shell/hello_bmob.hpp"
#include "support/failing_file_calls.hpp"
#include "support/journey.hpp"
#include "support/x_server.hpp"

namespace stillpeak {
namespace {

// Both tests first play a journey with kLevel. InTheWindow then closes it and opens the same data
// folder in a desktop window, where it takes the time to a playable start, the processor share
// when idle and when fighting, and the peak memory. OverADayOfFighting stays in the journey and
// prints the heap while fights run for 24 hours. The goals are only printed beside the results,
// not asserted.
constexpr int kLevel = 150;
constexpr double kMegabyte = 1 << 20;
constexpr double kWatchedSeconds = 30;

// This process's peak resident memory.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  // Reads word by word up to the label; the next word is the size in kB. Without the label the
  // stream has failed, and the result stays 0.
  for (std::string word; status >> word && word != "VmHWM:";) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

double HeapMegabytes() {
  // Large blocks are mapped outside the malloc arenas and counted separately, so both figures are
  // needed.
  return (mallinfo2().uordblks + mallinfo2().hblkhd) / kMegabyte;
}

// Runs the window for a while; gives the share of one core that all threads of the process took.
double PercentOfACore(desktop::Window& window, const engine::Platform& platform) {
  const double end = platform.RunTime() + kWatchedSeconds;
  const std::clock_t before = std::clock();
  while (platform.RunTime() < end) window.Step(end - platform.RunTime());
  // std::clock adds up the processor time of all threads: 0.3 s used over the 30 s watched gives 1
  // %.
  return 100.0 * (std::clock() - before) / CLOCKS_PER_SEC / kWatchedSeconds;
}

using Footprint = Journey;

TEST_F(Footprint, InTheWindow) {
  options.time = std::time(nullptr);
  Play(kLevel);
  // The journey has to let go of the data folder before the App below opens it.
  Close();
  const XServer display;

  const auto launch = std::chrono::steady_clock::now();
  desktop::SystemPlatform platform({.dataFolder = options.dataFolder});
  App app(platform, LoadGameSettings(options.dataFolder), options.serverFolder);
  desktop::Window window("footprint", platform, app.Runtime(), app.Font());
  // Steps until the cover is hidden and no drawing is pending, so the start counts as over only
  // once the playable page is on screen. The limit of 10 s turns a stuck start into a failure
  // instead of an endless loop.
  do {
    window.Step(0.005);
    ASSERT_LT(platform.RunTime(), 10) << "the start cover stays";
  } while (At("BigBigBG").IsShown() || app.Runtime().NeedsDraw());
  const std::chrono::duration<double> start = std::chrono::steady_clock::now() - launch;
  fmt::print("start to playable       {:6.2f} s            goal: under 1 s\n", start.count());

  while (platform.RunTime() < 4) window.Step(0.1);  // the login's toasts go
  // FramesDrawn is a running total, so the frames of one phase are the difference between two
  // readings.
  const int idleFrom = window.FramesDrawn();
  const double idle = PercentOfACore(window, platform);
  fmt::print("idle                    {:6.2f} % of a core  goal: under 1 %; {} frames\n", idle,
             window.FramesDrawn() - idleFrom);

  for (const Node& tip : HelloBmob2::instance->OpenTips()) tip.Hide();
  At("Fight/Start").Click();
  const int fightFrom = window.FramesDrawn();
  const double fighting = PercentOfACore(window, platform);
  fmt::print("fight chain             {:6.2f} % of a core  goal: under 5 %; {} frames\n", fighting,
             window.FramesDrawn() - fightFrom);
  // The peak belongs to the process as a whole, so the journey played before the window opened
  // counts too.
  fmt::print("peak memory             {:6.1f} MB           goal: under 150 MB\n", PeakMegabytes());
}

TEST_F(Footprint, OverADayOfFighting) {
  FailingFileCalls withoutSyncs;
  // The options keep a pointer to this local object, so the game must be closed before the test
  // body ends.
  options.fileCalls = &withoutSyncs;
  Play(kLevel);
  Click("Fight/Start");
  for (int hour = 1; hour <= 24; ++hour) {
    Wait(kHour);
    // Prints after hours 1, 8, 16 and 24; the first is the level that the later ones are compared
    // with.
    if (hour != 1 && hour % 8 != 0) continue;
    fmt::print("heap after {:2} hours     {:6.2f} MB           goal: flat; {} fights won\n", hour,
               HeapMegabytes(), Player().dayHitCount);
  }
  Close();
}

}  // namespace
}  // namespace stillpeak
