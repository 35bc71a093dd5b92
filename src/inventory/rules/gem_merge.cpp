/*
 * Works out which gems of one level can be merged into the next, without changing the bag; a gem's
 * id is its kind's base plus its level.
 */
#include "inventory/rules/gem_merge.hpp"

#include "core/item_ids.hpp"
#include "core/saturate.hpp"

namespace stillpeak {

std::vector<GemMerge> PossibleMerges(const Bag& bag, int level, bool withEvilGems) {
  std::vector<GemMerge> merges;
  for (const int kind : {item_id::kStrengthGemBase, item_id::kEnduranceGemBase, item_id::kStaminaGemBase,
                         item_id::kEvilGemBase}) {
    if (kind == item_id::kEvilGemBase && !withEvilGems) continue;
    const std::string from = std::to_string(kind + level);
    // Whole merges only: ten gems make three and one is left over.
    const int made = ToInt(bag.CountOf(from)) / kGemsPerMerge;
    if (made > 0) merges.push_back({from, std::to_string(kind + level + 1), made});
  }
  return merges;
}

}  // namespace stillpeak
