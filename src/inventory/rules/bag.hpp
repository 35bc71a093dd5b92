#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/equipment.hpp"
#include "core/item.hpp"
#include "inventory/rules/item_stack.hpp"

namespace stillpeak {

struct LogPropAdd;
struct PlayerCopy;

enum class ItemChange {
  Created,   // the first of its id
  Adjusted,  // the count of an entry changed, perhaps to nothing
  Missing,   // asked to take what is not there
};

// Everything the player owns but does not wear. Pointers into it last until it next changes.
struct Bag {
  Item2* GetBagItem(std::string_view targetid);
  const Item2* GetBagItem(std::string_view targetid) const;
  std::int64_t CountOf(std::string_view id) const;
  // Whether the whole price is in stock, even where it names an id twice.
  bool Holds(std::span<const ItemStack> price) const;
  // Adds a copy of `item`, or consumes when `count` is negative, and books it in the player's item logs.
  ItemChange Add(const Item2& item, int count, PlayerCopy& player);

  Equipment2* FindPiece(std::string_view id);
  // `piece` must be an element of equipmentlist.
  Equipment2 TakePiece(const Equipment2& piece);

  std::vector<Item2> itemlist;            // in order of first arrival, each id once
  std::vector<Equipment2> equipmentlist;  // in order of arrival
};

// Adds to the total that a log keeps under an item's name. True when the name is new to it.
bool BookItem(std::vector<LogPropAdd>& log, const std::string& nick, int count);

}  // namespace stillpeak
