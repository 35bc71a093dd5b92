/*
 * Holds the terms of the blessing items and answers the questions an enhancement try asks about
 * them. BlessingOf turns an id into its terms, and the chance, the drop guard and the refusal are
 * read from those, so a new stone mostly needs a row in the table. Talismans are recognised by
 * their id range instead and have their limit in the item's own `useMax`.
 */
#include "inventory/rules/blessing_items.hpp"

#include <algorithm>
#include <limits>

#include "core/item_ids.hpp"
#include "core/quality_color.hpp"
#include "core/saturate.hpp"
#include "core/table.hpp"

namespace stillpeak {
namespace {

constexpr int kRateColumn = 1;

// The defaults describe no blessing at all: no change to the chance, no guard and no upper level.
// An empty or unknown id gets exactly these terms.
struct Blessing {
  std::string_view id = "";
  int fixedChance = 0;  // in place of the table's rate
  int extraChance = 0;  // on top of it
  int firstLevel = 0;
  int lastLevel = std::numeric_limits<int>::max();
  std::string_view guardName = "";
  bool chosenPerLevel = false;
  std::string_view advice = "";  // given outside its levels, in place of the item's description
};

constexpr Blessing kBlessings[] = {
    {.id = item_id::kBlessingStone, .guardName = "祝福石"},
    {.id = item_id::kTianGangStone, .extraChance = 1500},
    {.id = item_id::kDiShaStone,
     .fixedChance = 300,
     .firstLevel = 15,
     .lastLevel = 19,
     .guardName = "地煞石",
     .chosenPerLevel = true},
    {.id = item_id::kHighDiShaStone,
     .fixedChance = 300,
     .firstLevel = 20,
     .lastLevel = 24,
     .guardName = "地煞石",
     .chosenPerLevel = true},
    {.id = item_id::kSureStone,
     .fixedChance = kCertain,
     .firstLevel = 25,
     .guardName = "地煞石",
     .chosenPerLevel = true},
    {.id = item_id::kSuperStone,
     .fixedChance = kCertain,
     .firstLevel = 25,
     .advice = "十分稀有，建议在强化等级>=25使用"},
    {.id = item_id::kSchrodingerStone,
     .fixedChance = 5000,
     .firstLevel = 20,
     .guardName = "薛定谔之石",
     .advice = "十分稀有，建议在强化等级>=20使用"},
};

// A talisman lifts the slot straight to the level in its `useMax`.
bool IsTalisman(std::string_view id) {
  const std::string_view first = item_id::kFirstCappedStone;
  // Text compares character by character, so the range test is meaningful only between ids of
  // equal length; hence the size check first.
  return id.size() == first.size() && id >= first && id <= item_id::kLastCappedStone;
}

Blessing BlessingOf(std::string_view id) {
  if (IsTalisman(id)) return {.fixedChance = kCertain};
  const auto* found = std::ranges::find(kBlessings, id, &Blessing::id);
  return found != std::end(kBlessings) ? *found : Blessing();
}

}  // namespace

int EnhanceChance(int level, std::string_view blessing, const Table& rates) {
  const Blessing terms = BlessingOf(blessing);
  // A fixed chance wins before the table is read. Otherwise the extra is added to the rate: a rate
  // of 2000 with an extra of 1500 gives 3500, which is 35 percent.
  if (terms.fixedChance > 0) return terms.fixedChance;
  return SaturatingAdd(rates[level].Int(kRateColumn), terms.extraChance);
}

std::string_view DropGuardName(std::string_view blessing) {
  return BlessingOf(blessing).guardName;
}

bool IsChosenPerLevel(std::string_view blessing) {
  return BlessingOf(blessing).chosenPerLevel;
}

std::optional<std::string> BlessingRefusal(const Item2& item, int level) {
  // A talisman must lead upwards, so one with a `useMax` of 40 is still accepted at level 39 and
  // refused at 40.
  if (IsTalisman(item.id) && level >= item.useMax) {
    return "当前装备的强化等级已经超过" + GetQualityColor(item) + "道具的效果";
  }
  const Blessing terms = BlessingOf(item.id);
  // Both ends belong to the range: a stone for levels 15 to 19 is accepted at 19 and refused at
  // 20.
  if (level >= terms.firstLevel && level <= terms.lastLevel) return std::nullopt;
  return GetQualityColor(item).append(terms.advice.empty() ? item.introduce : terms.advice);
}

std::vector<Item2> UsableBlessings(const Bag& bag, int level) {
  std::vector<Item2> usable;
  for (const Item2& item : bag.itemlist) {
    if (item.smallType == "祝福材料" && !BlessingRefusal(item, level)) usable.push_back(item);
  }
  return usable;
}

}  // namespace stillpeak
