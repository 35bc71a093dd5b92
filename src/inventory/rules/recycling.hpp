#pragma once

#include <cstdint>
#include <functional>

#include "inventory/rules/bag.hpp"

namespace stillpeak {

struct RecycleYield {
  int pieces = 0;
  std::int64_t coins = 0;
  int starStones = 0;
};

RecycleYield YieldOf(const Equipment2& piece);

using PieceFilter = std::function<bool(const Equipment2&)>;

// Takes every unlocked piece that `chosen` accepts out of the bag. Paying the yield is left to the caller.
RecycleYield Recycle(Bag& bag, const PieceFilter& chosen);

// The highest piece level that the level chooser's button number `step`, from 0, recycles.
int RecycleThreshold(int playerLevel, int step);

}  // namespace stillpeak
