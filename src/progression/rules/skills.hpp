#pragma once

#include <string>
#include <string_view>

#include "core/player_parts.hpp"
#include "inventory/rules/item_stack.hpp"

namespace stillpeak {

class LoadConfig;
struct PlayerCopy;

// The terms of a skill's next level: the pages it takes, or the reason why there is none.
struct SkillUpgrade {
  ItemStack pages;
  std::string_view refusal;
};
SkillUpgrade UpgradeTermsOf(const SkillInfo& skill, const PlayerCopy& player);

// Pages for the step from this level to the next.
int SkillPageCost(int level);

// The label of a slot, the long description, and the short coloured name.
std::string GetSkillNick(const SkillInfo& sk, const PlayerCopy& player);
std::string GetSkillIntroduce(const SkillInfo& sk, const PlayerCopy& player, const LoadConfig& tables);
std::string_view GetSkillShort(const SkillInfo& ski);
// The short names of a bar in their order.
std::string ViewSkillShort(const SkillBar& lili);

}  // namespace stillpeak
