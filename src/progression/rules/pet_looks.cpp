/*
 * Lists the pet's looks and answers whether a player owns one, has reached its level or has it on
 * show. A filled box name marks a look from a gift box, and a level above zero one that comes with
 * growth.
 */
#include "progression/rules/pet_looks.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/player.hpp"
#include "core/text.hpp"

namespace stillpeak {

const std::array<PetLook, 15> kPetLooks = {{
    {"Long1"},
    {"Long2", 160},
    {"Long3", 320},
    {"Dragon1", 0, "中秋月饼礼盒", 101},
    {"Dragon2", 0, "中秋月饼礼盒", 231},
    {"Dragon3", 0, "中秋月饼礼盒", 391},
    {"Egg1", 0, "双十一礼盒", 101},
    {"Egg2", 0, "双十一礼盒", 231},
    {"Egg3", 0, "双十一礼盒", 391},
    {"DragonsYear1", 0, "龙年礼盒", 101},
    {"DragonsYear2", 0, "龙年礼盒", 231},
    {"DragonsYear3", 0, "龙年礼盒", 391},
    {"DragonsYear4", 0, "龙年礼盒", 600},
    {"DragonsYear5", 0, "龙年礼盒", 800},
    {"DragonsYear6", 0, "龙年礼盒", 1000},
}};

bool Owns(const PlayerCopy& player, std::string_view lookId) {
  return lookId == kPetLooks.front().id || Contains(player.loger.petlist, lookId);
}

// Level 0 means that no pet level gives the look; without the first test every gift box look would
// count as reached. Ownership is a separate question, which Owns answers.
bool HasGrownInto(const PlayerCopy& player, const PetLook& look) {
  return look.level > 0 && player.pet.level >= look.level;
}

std::string WayToGet(const PetLook& look) {
  if (!look.box.empty())
    return fmt::format("该宠物由<color=red>{}</color>第{}个开出", look.box, look.boxCount);
  return fmt::format(
      "宠物升级到<color=red>{}级</color>自动解锁，解锁之后需要<color=red>手动切换</color>至该形态才会有属性加成",
      look.level);
}

const PetLook& CurrentLook(const PlayerCopy& player) {
  const auto look = std::ranges::find(kPetLooks, std::string_view(player.pet.model), &PetLook::id);
  return look != kPetLooks.end() ? *look : kPetLooks.front();
}

}  // namespace stillpeak
