#pragma once

#include <cstdint>
#include <span>
#include <string>

// The combat-power ascension pays for the rise of the best combat power within a window. The daily reset
// starts a window, and the attribute computation follows the rise.
namespace stillpeak {

struct ZhanLiFeiSheng;

struct AscensionStep {
  bool IsPassed(std::int64_t gain) const { return gain > threshold; }

  int threshold;
  int crystals;
};

// All steps of a window, from the lowest.
std::span<const AscensionStep> AscensionSteps();
std::int64_t AscensionBaseline(const ZhanLiFeiSheng& race);
std::int64_t AscensionGain(const ZhanLiFeiSheng& race);
// The window's unclaimed steps, in the order in which they are claimed.
std::span<const AscensionStep> StepsAhead(const ZhanLiFeiSheng& race);

// Neither is set once all steps are claimed.
struct AscensionClaim {
  const AscensionStep* step = nullptr;  // the caller pays it
  std::string refusal;
};

AscensionClaim ClaimAscensionStep(ZhanLiFeiSheng& race);

}  // namespace stillpeak
