#include <gtest/gtest.h>

#include "bot/career.hpp"
#include "bot/goals.hpp"
#include "support/scratch_folder.hpp"

namespace stillpeak::bot {
namespace {

TEST(Pacing, TheFirstTwoWeeksMeetTheirGoals) {
  const ScratchFolder folder;
  CareerOptions options;
  options.dataFolder = folder.Path();
  options.days = 14;
  const Chronicle chronicle = PlayCareer(options);

  for (const Verdict& verdict : Judge(chronicle)) EXPECT_TRUE(verdict.met) << verdict.Line();
  for (const char* feature :
       {"offline income", "skill levels", "gem sockets", "bosses", "artifact", "enhancement", "tower",
        "achievements", "NiHong island", "PoMie boxes", "FengYun contest", "pet"}) {
    EXPECT_TRUE(chronicle.firstUse.contains(feature)) << feature << " was never used";
  }
}

}  // namespace
}  // namespace stillpeak::bot
