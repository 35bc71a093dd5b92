#pragma once

#include <cstdint>

namespace stillpeak {

class LoadConfig;
struct PlayerCopy;

// The level of the experience table's last row, at which levels stop.
int MaxLevel(const LoadConfig& tables);
// The experience needed to leave a level.
std::int64_t ExpNeededAt(int level, const LoadConfig& tables);

// Adds experience without raising the level. A gain is multiplied by the character's factor; gives the
// amount really added.
std::int64_t GainExp(PlayerCopy& player, std::int64_t count);
bool CanLevelUp(const PlayerCopy& player, const LoadConfig& tables);
// Spends the experience of one level and gives the number of free points granted for it.
int RaiseLevel(PlayerCopy& player, const LoadConfig& tables);

}  // namespace stillpeak
