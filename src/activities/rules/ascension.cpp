/*
 * Works out how far the best combat power has risen and which step that pays. `race.cur` counts
 * the steps claimed, and `StepsAhead` is the rest of the table from there. `ClaimAscensionStep`
 * alone changes the race; the other functions just read it.
 */
#include "activities/rules/ascension.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/player_log.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

// Gain to exceed, then crystals. The order must stay ascending, because steps are claimed from the
// front.
constexpr AscensionStep kSteps[] = {
    {200, 500},     {500, 500},     {1000, 700},    {1500, 700},    {2000, 900},    {3000, 900},
    {5000, 1100},   {7000, 1100},   {10'000, 1300}, {13'500, 1300}, {17'000, 1500}, {21'000, 1500},
    {25'000, 1700}, {30'000, 1700}, {35'000, 1900}, {40'000, 1900}, {45'000, 2100}, {50'000, 2100},
    {55'000, 2300}, {60'000, 2300}, {65'000, 2500}, {70'000, 2500}, {75'000, 2700}, {80'000, 2700},
    {85'000, 2900}, {90'000, 2900}, {95'000, 3100}, {100'000, 3100}};

int StepsClaimed(const ZhanLiFeiSheng& race) {
  // Keeps a count outside 0 to 28 from cutting the span beyond the table.
  return std::clamp<int>(race.cur, 0, std::size(kSteps));
}

}  // namespace

std::span<const AscensionStep> AscensionSteps() {
  return kSteps;
}

std::int64_t AscensionBaseline(const ZhanLiFeiSheng& race) {
  // With no entry the baseline is the present best itself, so the gain is 0.
  return race.maxcelist.empty() ? race.maxce : race.maxcelist.back();
}

std::int64_t AscensionGain(const ZhanLiFeiSheng& race) {
  return SaturatingSub(race.maxce, AscensionBaseline(race));
}

std::span<const AscensionStep> StepsAhead(const ZhanLiFeiSheng& race) {
  return AscensionSteps().subspan(StepsClaimed(race));
}

AscensionClaim ClaimAscensionStep(ZhanLiFeiSheng& race) {
  if (StepsAhead(race).empty()) return {};
  const AscensionStep& step = StepsAhead(race).front();
  // `curTime` is part of the key, so the same threshold can be claimed again under another value.
  const std::string key = fmt::format("{}战{}", race.curTime, step.threshold);
  if (Contains(race.getlist, key)) return {.refusal = "已经领取过"};
  if (const std::int64_t gain = AscensionGain(race); !step.IsPassed(gain)) {
    return {.refusal = fmt::format("条件未达成\n活动期间战力新提升达到<color=red>{}/{}</color>才可领取", gain,
                                   step.threshold)};
  }
  race.getlist.push_back(key);
  race.cur = StepsClaimed(race) + 1;
  // Points into the static table, so it stays valid for the caller.
  return {.step = &step, .refusal = ""};
}

}  // namespace stillpeak
