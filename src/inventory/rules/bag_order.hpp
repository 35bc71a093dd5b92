#pragma once

#include <string_view>
#include <vector>

#include "inventory/rules/bag.hpp"

// What a bag tab lists, and in which order. Entries that tie keep the order of the bag.
namespace stillpeak {

// The numbers are those of the save. Any other gives the order of the bag.
enum class ItemOrder { Arrival = 1, UseLevel, Quality, Kind };
enum class PieceOrder { Newest = 1, Power, Slot, Level, Quality, Locked };

std::vector<const Item2*> ItemsOfTab(const Bag& bag, std::string_view tab, ItemOrder order);
// PieceOrder::Locked lists only the locked pieces.
std::vector<const Equipment2*> PiecesInOrder(const Bag& bag, PieceOrder order);

}  // namespace stillpeak
