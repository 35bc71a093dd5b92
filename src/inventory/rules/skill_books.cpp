/*
 * Puts a newly read skill on the active bar, either into a free slot or over the least valuable
 * one. In both cases the slot is replaced whole, so the new skill starts from default values.
 */
#include "inventory/rules/skill_books.hpp"

#include <algorithm>

#include "core/item_ids.hpp"
#include "core/player.hpp"

namespace stillpeak {
namespace {

constexpr int kNeverReplacedFrom = 99;  // skill level

SkillInfo NewSkill(std::string_view id) {
  SkillInfo skill;
  skill.id = id;
  return skill;
}

bool IsLearnedSkill(const SkillInfo& slot) {
  return slot.id == item_id::kSwordArt || slot.id == item_id::kHeavensWrath ||
         slot.id == item_id::kGrowingCourage;
}

}  // namespace

bool LearnIntoEmptySlot(PlayerCopy& player, std::string_view skillId) {
  // A slot is empty when its id equals that of a default-made SkillInfo.
  const auto slot = std::ranges::find(player.skilllist, SkillInfo().id, &SkillInfo::id);
  if (slot == player.skilllist.end()) return false;
  *slot = NewSkill(skillId);
  return true;
}

void LearnOverWeakestSlot(PlayerCopy& player, std::string_view skillId) {
  const auto weakness = [](const SkillInfo& slot) {
    // The three book skills and any skill of level 99 or more tie at 99. Among ties the first slot
    // is taken, so a bar full of them loses its first.
    return IsLearnedSkill(slot) ? kNeverReplacedFrom : std::min(slot.level, kNeverReplacedFrom);
  };
  const auto slot = std::ranges::min_element(player.skilllist, {}, weakness);
  if (slot != player.skilllist.end()) *slot = NewSkill(skillId);
}

}  // namespace stillpeak
