/*
 * Looks up the player's unworn stock by scanning two vectors for an id. Add changes a stack and
 * books the same amount under the item's name in one of the player's two logs, and TakePiece hands
 * a piece over whole.
 */
#include "inventory/rules/bag.hpp"

#include <algorithm>
#include <utility>

#include "core/player.hpp"
#include "core/saturate.hpp"

namespace stillpeak {

bool BookItem(std::vector<LogPropAdd>& log, const std::string& nick, int count) {
  const auto entry = std::ranges::find(log, nick, &LogPropAdd::nick);
  if (entry == log.end()) {
    log.push_back({nick, count});
    return true;
  }
  AddTo(entry->count, count);
  return false;
}

const Item2* Bag::GetBagItem(std::string_view targetid) const {
  const auto entry = std::ranges::find(itemlist, targetid, &Item2::id);
  return entry == itemlist.end() ? nullptr : &*entry;
}

Item2* Bag::GetBagItem(std::string_view targetid) {
  // Going through as_const selects the const overload; without it this method would call itself
  // forever.
  return const_cast<Item2*>(std::as_const(*this).GetBagItem(targetid));
}

std::int64_t Bag::CountOf(std::string_view id) const {
  const Item2* entry = GetBagItem(id);
  return entry ? entry->Count() : 0;
}

bool Bag::Holds(std::span<const ItemStack> price) const {
  return std::ranges::all_of(price, [&](const ItemStack& part) {
    // Needs are summed per id, so a price of 2 and 3 of one id fails against a stock of 4. A
    // negative count fails the price, and an empty price passes.
    std::int64_t needed = 0;
    for (const ItemStack& other : price) {
      if (other.id == part.id) needed += other.count;
    }
    return part.count >= 0 && needed <= std::max<std::int64_t>(CountOf(part.id), 0);
  });
}

ItemChange Bag::Add(const Item2& item, int count, PlayerCopy& player) {
  const auto entry = std::ranges::find(itemlist, item.id, &Item2::id);
  const bool held = entry != itemlist.end();
  if (!held && count <= 0) {
    // Returns before BookItem, so a refused request leaves no trace in the item logs.
    player.loger.logerro += item.nick + item.id + "\n";
    return ItemChange::Missing;
  }

  BookItem(count > 0 ? player.logadd : player.logreduce, item.nick, count);
  if (!held) {
    itemlist.push_back(item);
    // The copy brings its own count along, which the requested one must replace.
    itemlist.back().SetCount(count);
    return ItemChange::Created;
  }

  const std::int64_t left = SaturatingAdd(entry->Count(), count);
  if (left > 0) {
    entry->SetCount(left);
  } else {
    itemlist.erase(entry);
  }
  return ItemChange::Adjusted;
}

Equipment2* Bag::FindPiece(std::string_view id) {
  const auto piece = std::ranges::find(equipmentlist, id, &Equipment2::id);
  return piece == equipmentlist.end() ? nullptr : &*piece;
}

Equipment2 Bag::TakePiece(const Equipment2& piece) {
  // The index comes from the element's address, so a reference to a copy elsewhere would be
  // invalid here. The move must precede the erase, which shifts later pieces down.
  const auto place = equipmentlist.begin() + (&piece - equipmentlist.data());
  Equipment2 taken = std::move(*place);
  equipmentlist.erase(place);
  return taken;
}

}  // namespace stillpeak
