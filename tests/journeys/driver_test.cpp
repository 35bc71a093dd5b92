/*
 * Checks the test driver itself: how faults in the game reach the test and what quitting does to
 * time.
 */
#include "support/journey.hpp"

namespace stillpeak {
namespace {

auto FailsWith(const std::string& text) {
  return testing::ThrowsMessage<DriverError>(testing::HasSubstr(text));
}

Task AskForAMissingNodeLater() {
  co_await Seconds(0.2f);
  At("No/Such");
}

TEST_F(Journey, AFaultFailsTheCommandInWhichItHappensAndNoOther) {
  Start();
  Run([] { Root().Start(AskForAMissingNodeLater()); });
  // Stops short of the task's 0.2 seconds; the next wait reaches it and throws, and the last one
  // passes.
  Wait(0.1);
  EXPECT_THAT([&] { Wait(0.1); }, FailsWith("No/Such"));
  Wait(1);
}

TEST_F(Journey, TimeStopsWhenTheGameQuits) {
  Start();
  const std::int64_t start = game().UnixTime();
  Run([] { Root().Repeat(10, 10, [] { Device().Quit(); }); });
  Wait(kHour);
  EXPECT_EQ(game().UnixTime(), start + 10);
  EXPECT_THAT([&] { Tips(); }, FailsWith("the game has quit"));
}

}  // namespace
}  // namespace stillpeak
