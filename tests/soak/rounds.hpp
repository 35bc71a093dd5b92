#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/random.hpp"

namespace stillpeak {

// How often something is done in an ordinary test run, and when STILLPEAK_SOAK is set (scripts/soak).
struct Effort {
  int brief;
  int full;

  int Count() const;
};

// Runs `round` with one seed after another, from STILLPEAK_SOAK_SEED or else 1. A round depends on its seed
// alone, which is printed first, so any can be run again. An exception fails its round only.
void ForEachRound(Effort rounds, const std::function<void(Random&)>& round);

// Aborts the program unless it is called again within a few minutes, so that a hang leaves a stack trace.
void FeedWatchdog();

// Adds to a figure that is printed when the program ends.
void Tally(const std::string& what, std::int64_t count = 1);

inline bool OneIn(Random& random, int cases) {
  return random.Int(0, cases) == 0;
}

template <class Range>
decltype(auto) PickFrom(Random& random, Range& choices) {
  return choices[random.Int(0, static_cast<int>(std::size(choices)))];
}

}  // namespace stillpeak
