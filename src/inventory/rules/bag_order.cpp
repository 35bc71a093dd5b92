/*
 * Builds the filtered and sorted views of a bag as lists of pointers, leaving the bag itself
 * untouched. Each view first collects the matching entries in bag order and then sorts them by one
 * descending key, built as a pair or tuple where several criteria count. The pointers refer to the
 * bag's own elements, so a view must be rebuilt once the bag changes.
 */
#include "inventory/rules/bag_order.hpp"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

namespace stillpeak {
namespace {

constexpr std::pair<std::string_view, std::string_view> kKindOfTab[] = {
    {"Prop", "道具"}, {"Gem", "宝石"}, {"Material", "材料"}, {"Book", "书籍"}};

bool BelongsToTab(const Item2& item, std::string_view tab) {
  // Collection goes by a flag instead of the kind, so an item can show up both here and under its
  // own kind.
  if (tab == "Collection") return item.collcetion;
  for (const auto& [key, kind] : kKindOfTab) {
    if (tab == key) return item.bigType == kind;
  }
  // A tab name that matches nothing above lands here, as the tab for the remaining kinds.
  return item.bigType == "其他" || item.bigType == "装饰";
}

template <class Entry, class Key>
void SortDescending(std::vector<const Entry*>& list, Key key) {
  // The sort must be stable, because entries with equal keys are to stay in bag order.
  std::stable_sort(list.begin(), list.end(),
                   [&](const Entry* a, const Entry* b) { return key(*a) > key(*b); });
}

std::string_view Area(const Equipment2& piece) {
  return piece.area;
}

std::int64_t LowestFirst(const Equipment2& piece) {
  // Negating the level turns the descending sort around for this one criterion: levels 10 and 20
  // become -10 and -20, so 10 comes first. Widening beforehand leaves room for the negation.
  return -std::int64_t{piece.level};
}

}  // namespace

std::vector<const Item2*> ItemsOfTab(const Bag& bag, std::string_view tab, ItemOrder order) {
  std::vector<const Item2*> items;
  for (const Item2& item : bag.itemlist) {
    if (BelongsToTab(item, tab)) items.push_back(&item);
  }
  switch (order) {
    case ItemOrder::Arrival: break;
    case ItemOrder::UseLevel: SortDescending(items, std::mem_fn(&Item2::useLevel)); break;
    case ItemOrder::Quality: SortDescending(items, std::mem_fn(&Item2::quality)); break;
    case ItemOrder::Kind: SortDescending(items, std::mem_fn(&Item2::bigType)); break;
  }
  return items;
}

std::vector<const Equipment2*> PiecesInOrder(const Bag& bag, PieceOrder order) {
  std::vector<const Equipment2*> pieces;
  for (const Equipment2& piece : bag.equipmentlist) {
    // Locked is a filter as well as an order; the other orders list the unlocked pieces too.
    if (order != PieceOrder::Locked || piece.lockItem) pieces.push_back(&piece);
  }
  switch (order) {
    case PieceOrder::Newest:  // an id begins with the time of its making
      SortDescending(pieces, std::mem_fn(&Equipment2::id));
      break;
    case PieceOrder::Power: SortDescending(pieces, std::mem_fn(&Equipment2::ce)); break;
    case PieceOrder::Slot:
      SortDescending(pieces, [](const Equipment2& e) { return std::pair(Area(e), e.level); });
      break;
    case PieceOrder::Level:
      SortDescending(pieces, [](const Equipment2& e) { return std::pair(e.level, Area(e)); });
      break;
    case PieceOrder::Quality:
      SortDescending(pieces,
                     [](const Equipment2& e) { return std::tuple(e.quality, Area(e), LowestFirst(e)); });
      break;
    case PieceOrder::Locked:
      SortDescending(pieces, [](const Equipment2& e) { return std::pair(Area(e), LowestFirst(e)); });
      break;
  }
  return pieces;
}

}  // namespace stillpeak
