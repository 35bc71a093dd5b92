#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/rules/item_stack.hpp"

// The five families of packs that are opened from the bag, such as "3级天罡礼包".
namespace stillpeak {

enum class PackFamily { Strong, TianGang, LiHe, ShenZhuang, ZhuLing };

struct ItemPack {
  PackFamily family = PackFamily::Strong;
  int level = 1;  // 1 to 5
};

std::optional<ItemPack> PackNamed(std::string_view nick);
// Empty for a level that does not exist.
std::vector<ItemStack> ContentsOf(ItemPack pack);
// What the player is told on opening it.
std::string AnnouncementOf(ItemPack pack);

}  // namespace stillpeak
