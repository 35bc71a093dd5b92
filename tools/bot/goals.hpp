#pragma once

#include <string>
#include <vector>

#include "bot/chronicle.hpp"

namespace stillpeak::bot {

struct LevelGoal {
  int level;
  int byDay;
};

inline constexpr int kYear = 365;
inline constexpr LevelGoal kLevelGoals[] = {{100, 3}, {200, 12}, {400, 50}, {500, 100}, {1000, kYear}};

struct Verdict {
  std::string goal;
  std::string result;
  bool met = false;

  std::string Line() const;
};

// The goals of the pacing that a run of this length can decide.
std::vector<Verdict> Judge(const Chronicle& chronicle);
// Prints them; true when all are met.
bool Report(const std::vector<Verdict>& verdicts);

}  // namespace stillpeak::bot
