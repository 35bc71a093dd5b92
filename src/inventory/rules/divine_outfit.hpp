#pragma once

#include <string>
#include <string_view>

#include "core/player_parts.hpp"

// The divine outfit: ten pieces made from shards, of which the first eight form a set.
namespace stillpeak {

struct PlayerCopy;

inline constexpr int kOutfitSlotCount = 10;
inline constexpr int kHighestOutfitLevel = 8;

// A piece of this level, from 1.
EquipShenZhuang MakeShengZhuang(int lv);
// The shards that take a piece from this level to the next; level 0 is a piece not yet made.
int OutfitStepCost(int lv);

// The two halves of a piece's name; empty for a level or slot that has none.
std::string_view GetEquipPrefix(int lv);
std::string_view GetEquipIndex(int index);
std::string OutfitPieceName(int lv, int index);

// The summed values of the set's pieces.
std::string DescribeOutfitTotals(const PlayerCopy& player);
// What the set gives at its lowest level.
std::string DescribeOutfitSet(const PlayerCopy& player);
// One piece, and how much of the set has reached its level.
std::string DescribeOutfitPiece(const PlayerCopy& player, int index);

}  // namespace stillpeak
