#pragma once

#include <string>
#include <vector>

#include "inventory/rules/bag.hpp"

namespace stillpeak {

inline constexpr int kGemsPerMerge = 3;
inline constexpr int kHighestMergedLevel = 8;

// `made` gems of id `to` out of three times as many of id `from`.
struct GemMerge {
  std::string from;
  std::string to;
  int made = 0;
};

// What the bag's gems of one level can become, kind by kind.
std::vector<GemMerge> PossibleMerges(const Bag& bag, int level, bool withEvilGems);

}  // namespace stillpeak
