#pragma once

#include <string>

namespace stillpeak {

class LoadConfig;
struct PlayerCopy;

// The player's standing benefits, one a line. `eventExp` is the experience bonus of events, a fraction.
std::string BlessingSummary(const PlayerCopy& player, const LoadConfig& tables, float eventExp);

}  // namespace stillpeak
