#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/item.hpp"

// What the K-coin shop lists, and on which terms it sells.
namespace stillpeak {

class LoadConfig;
struct PlayerCopy;

// Which of the four festival boxes the notice has put on sale.
using BoxesOnSale = std::array<bool, 4>;

// The catalogue rows that are marked for the shop.
std::vector<const Item2*> ShopList(const LoadConfig& tables);
// "Gem", "HeadIcon" and "Other" have their own lists; any other key gives the general one.
std::vector<const Item2*> GoodsOfTab(std::string_view tab, const LoadConfig& tables, const PlayerCopy& player,
                                     BoxesOnSale boxes);

// Some goods are only on display.
bool IsForSale(const Item2& item);

struct Purchase {
  enum class Verdict { Allowed, NotForSale, BookBoughtBefore, OverLimit, TooDear };

  Verdict verdict = Verdict::Allowed;
  int count = 0;  // what would be bought; with OverLimit, how many still can be
  std::int64_t price = 0;
};

Purchase QuotePurchase(const PlayerCopy& player, const Item2& item, int count);
// Counts a purchase against the item's lifetime limit, if it has one.
void BookAgainstLimit(PlayerCopy& player, std::string_view id, int count);

}  // namespace stillpeak
