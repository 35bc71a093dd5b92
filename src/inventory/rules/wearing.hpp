#pragma once

#include <optional>
#include <string_view>

#include "inventory/rules/bag.hpp"

namespace stillpeak {

// The index of the worn slot that the piece belongs in; nothing when its area is unknown.
std::optional<int> SlotOf(const Equipment2& piece);
Equipment2* FindWornPiece(PlayerCopy& player, std::string_view id);
bool BeatsWornPiece(const Equipment2& piece, const PlayerCopy& player);

enum class WearOutcome {
  Worn,
  Swapped,  // the piece worn before is now the last in the bag
  NotInBag,
  UnknownSlot,
  LevelTooLow,
};

// Moves a bag piece into its slot. The ZhuLing level stays with the slot; stars stay with their piece.
WearOutcome Wear(std::string_view id, Bag& bag, PlayerCopy& player);

}  // namespace stillpeak
