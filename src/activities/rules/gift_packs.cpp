/*
 * Defines the gift packs as constant data. Each pairs a table of rows with a function that
 * measures the player's gear and two text patterns. The measure is the lowest level above zero in
 * a set of slots, so the weakest levelled piece decides how far down the rows a player gets. Two
 * packs share the same measure, texts and key prefix and differ only in their rows.
 */
#include "activities/rules/gift_packs.hpp"

#include <functional>

#include <fmt/core.h>

#include "core/item_ids.hpp"
#include "core/player.hpp"

namespace stillpeak {
namespace {

// Slots at zero or below are skipped, not taken as the minimum: levels 0, 30 and 25 give 25. Zero
// doubles as "nothing found yet", which works because an accepted level is always above it.
template <class Slots, class LevelOf = std::identity>
int LowestAboveZero(const Slots& slots, LevelOf levelOf = {}) {
  int lowest = 0;
  for (const auto& slot : slots) {
    const int level = std::invoke(levelOf, slot);
    if (level > 0 && (lowest == 0 || level < lowest)) lowest = level;
  }
  return lowest;
}

int StrengthenLevel(const PlayerCopy& player) {
  // first() needs the list to hold at least kBasicSlotCount entries; slots after those do not
  // count.
  return LowestAboveZero(std::span(player.strongList).first(kBasicSlotCount));
}

int OutfitLevel(const PlayerCopy& player) {
  return LowestAboveZero(std::span(player.shenZhuang).first(kBasicSlotCount), &EquipShenZhuang::lv);
}

int ZhuLingLevel(const PlayerCopy& player) {
  // Unlike the two measures above, this one goes through the whole list.
  return LowestAboveZero(player.equipList, &Equipment2::zhuling);
}

constexpr GiftRow kStrengthenRows[] = {{25, 1}, {30, 1}, {40, 1}, {50, 1}, {60, 1},
                                       {70, 1}, {80, 1}, {90, 1}, {100, 1}};
constexpr GiftRow kOutfitRows[] = {{2, 100}, {3, 200}, {4, 300}, {5, 500}, {6, 700}, {7, 900}, {8, 1200}};
constexpr GiftRow kZhuLingRows[] = {{5, 5},  {10, 5},  {15, 7},  {20, 7}, {25, 9},
                                    {30, 9}, {35, 11}, {40, 11}, {45, 13}};
constexpr GiftRow kBattlePassRows[] = {{5, 2},  {10, 2}, {15, 3}, {20, 3}, {25, 4},
                                       {30, 4}, {35, 5}, {40, 5}, {45, 5}};

constexpr GiftPack ZhuLingPackOf(std::span<const GiftRow> rows) {
  return {.keyPrefix = "zl-",
          .itemId = item_id::kZhuLingStone,
          .rows = rows,
          .setLevel = ZhuLingLevel,
          .rowPattern = "铸灵{0}级可领取{1}个<color=blue>铸灵石</color>",
          .refusalPattern = "需要10件装备的\n铸灵等级全部>={}才可领取"};
}

}  // namespace

// The header's extern declaration gives this constant external linkage; without it, constexpr
// would keep it local to this file.
constexpr GiftPack kStrengthenPack{
    .keyPrefix = "qh-",
    .itemId = item_id::kSuperStone,
    .rows = kStrengthenRows,
    .setLevel = StrengthenLevel,
    .rowPattern = "强化{0}可获得{1}枚<color=orange>超级强化石</color>",
    .refusalPattern = "需要8件装备的\n强化等级全部>={}才可领取\n不包括暗器和法宝"};
constexpr GiftPack kOutfitPack{.keyPrefix = "sz-",
                               .itemId = item_id::kOutfitShard,
                               .rows = kOutfitRows,
                               .setLevel = OutfitLevel,
                               .rowPattern = "神装{0}级可领取{1}个<color=red>神装碎片</color>",
                               .refusalPattern = "需要8件装备的\n神装等级全部>={}才可领取"};
constexpr GiftPack kZhuLingPack = ZhuLingPackOf(kZhuLingRows);
constexpr GiftPack kBattlePassPack = ZhuLingPackOf(kBattlePassRows);

std::string GiftPack::RowText(GiftRow row) const {
  // The pattern is a member and not a literal, so fmt checks it at run time and throws if it is
  // malformed.
  return fmt::format(fmt::runtime(rowPattern), row.target, row.count);
}

std::string GiftPack::Refusal(int target) const {
  return fmt::format(fmt::runtime(refusalPattern), target);
}

}  // namespace stillpeak
