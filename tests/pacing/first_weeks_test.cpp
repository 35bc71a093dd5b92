/*
 * Lets the bot play 21 simulated days, once for each of two seeds, and then checks the chronicle
 * of that career: whether the goals were met and whether each named feature was used at least
 * once.
 */
#include <gtest/gtest.h>

#include "bot/career.hpp"
#include "bot/goals.hpp"
#include "support/scratch_folder.hpp"

namespace stillpeak::bot {
namespace {

// By seed: one for each path through the realms.
using Pacing = testing::TestWithParam<int>;

TEST_P(Pacing, TheFirstThreeWeeksMeetTheirGoals) {
  const ScratchFolder folder;
  CareerOptions options;
  options.dataFolder = folder.Path();
  options.days = 21;
  options.seed = GetParam();
  const Chronicle chronicle = PlayCareer(options);

  // EXPECT does not stop the test, so one career reports all the goals it missed.
  for (const Verdict& verdict : Judge(chronicle)) EXPECT_TRUE(verdict.met) << verdict.Line();
  for (const char* feature : {"offline income", "skill levels", "gem sockets", "bosses", "artifact",
                              "enhancement", "tower", "achievements", "NiHong island", "PoMie boxes",
                              "FengYun contest", "pet", "enlightenment", "world boss"}) {
    EXPECT_TRUE(chronicle.firstUse.contains(feature)) << feature << " was never used";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Pacing, testing::Values(1, 2));

}  // namespace
}  // namespace stillpeak::bot
