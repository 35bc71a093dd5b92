#pragma once

#include <vector>

#include "core/equipment_generation.hpp"

namespace stillpeak {

// A red piece, the box's `att` levels above the character, for the basic slot that lags most.
Equipment2 PieceOfBox(const Item2& box, const Forge& forge);

// A red piece for each basic slot, with the values of level `att` and wearable at the pack's use level.
std::vector<Equipment2> PiecesOfRushPack(const Item2& pack, const Forge& forge);

}  // namespace stillpeak
