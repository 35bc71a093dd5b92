#pragma once

#include <optional>
#include <string>

#include "core/date_time.hpp"
#include "core/equipment.hpp"

namespace stillpeak {

class LoadConfig;
class Table;
struct LogSetting2;

struct StarOutcome {
  bool raised = false;
  std::string message;  // the gain, or the reason for refusing
};
// Odd stars add the first affix that the piece lacks; even stars raise its base value by a quarter.
StarOutcome RaiseStar(Equipment2& piece, const LoadConfig& tables);

// One of the two pieces that never drop and are levelled with material, row by row of a table of their own.
struct Relic {
  // Makes `piece` the relic of level 1.
  void Make(Equipment2& piece, LogSetting2& log, const LoadConfig& tables, DateTime now) const;
  // Gives `piece` this level with its name, values, picture and digest.
  void SetLevel(Equipment2& piece, int level, const LoadConfig& tables) const;
  // The material needed to leave this level; nothing at the top.
  std::optional<int> CostAt(int level, const LoadConfig& tables) const;

  int slot;
  Table LoadConfig::*table;
  float Equipment2::*specialBonus;
  const char* iconPrefix;
  const char* material;
  const char* materialHint;  // tells the player where to find it
};
extern const Relic kArtifactRelic;
extern const Relic kHiddenWeaponRelic;

// The character level at which the hidden weapon's slot opens.
inline constexpr int kHiddenWeaponLevel = 180;

}  // namespace stillpeak
