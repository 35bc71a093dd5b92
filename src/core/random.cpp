/*
 * Turns one 64-bit state into bounded draws. Each Next call advances that state, so the order of
 * calls decides what a caller gets.
 */
#include "core/random.hpp"

namespace stillpeak {

int Random::Int(int min, int end) {
  if (end <= min) return min;
  // Widened first, as end - min can overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Float(float min, float max) {
  constexpr std::uint64_t kSteps = 1 << 24;
  // The remainder can equal kSteps, which makes max reachable.
  const double fraction = static_cast<double>(Next() % (kSteps + 1)) / kSteps;
  return static_cast<float>(min + (double{max} - min) * fraction);
}

// SplitMix64. The standard distributions differ between libraries, which would make seeds unportable.
std::uint64_t Random::Next() {
  state_ += 0x9e3779b97f4a7c15;
  std::uint64_t bits = state_;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace stillpeak
