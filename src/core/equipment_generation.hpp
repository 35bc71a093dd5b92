#pragma once

#include <string>
#include <string_view>

#include "core/date_time.hpp"
#include "core/equipment.hpp"

namespace stillpeak {

class LoadConfig;
class Random;
struct LogSetting2;
struct PlayerCopy;

// What making a piece draws on. The player's counters of pieces made move on with every piece.
struct Forge {
  PlayerCopy& player;
  const LoadConfig& tables;
  DateTime now;
  Random& random;
};

// A piece of random slot and quality, from the table row of `level`. `made` is its origin.
// Draws: the quality in 1..9999, the slot code in 1..9999, then one position in the pool per affix.
Equipment2 GenerateDrop(int level, std::string_view made, const Forge& forge);

// A red piece for the slot that `slotCode` picks; code 0 leaves slot and quality to chance. Its affixes
// lean to its family, and a box always aims at the worn basic piece of the lowest level.
Equipment2 GenerateAimed(int level, std::string_view made, int slotCode, const Forge& forge);

// A code that picks this basic slot; 0 for any other slot.
int SlotCodeOf(int slotIndex);

// An id that no other piece of this player has.
std::string NextPieceId(LogSetting2& log, DateTime now);

}  // namespace stillpeak
