#pragma once

#include <array>
#include <cstdint>

#include "inventory/rules/item_stack.hpp"

namespace stillpeak {

class DateTime;

// K coins for any one of the wandering merchant's goods.
inline constexpr std::int64_t kMerchantPrice = 10'000'000;

// One of them is a blind box that changes with the day. Outside the merchant's days its id is empty.
using MerchantGoods = std::array<ItemStack, 9>;
MerchantGoods MerchantGoodsOn(DateTime now);

}  // namespace stillpeak
