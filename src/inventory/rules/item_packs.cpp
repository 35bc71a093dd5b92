/*
 * Turns a pack's nickname into a family and a level, then works out what that pack holds and what
 * the player reads on opening it. Contents and announcement both walk the same table in row order,
 * so the sentence names the stacks in the order they are given, and a changed count changes both.
 */
#include "inventory/rules/item_packs.hpp"

#include <array>

#include <fmt/core.h>

#include "core/item_ids.hpp"

namespace stillpeak {
namespace {

constexpr int kLevels = 5;

struct PackLine {
  PackFamily family;
  std::string_view id;
  std::array<int, kLevels> counts;
  std::string_view wording;
};

// The first row of a family opens its sentence and later rows carry on with "+", so the order of
// rows within a family matters.
constexpr PackLine kLines[] = {
    {PackFamily::Strong, item_id::kBlessingStone, {39, 80, 120, 160, 200}, "获得祝福石{}个"},
    {PackFamily::Strong, item_id::kTianGangStone, {39, 80, 120, 160, 200}, "+天罡石{}个"},
    {PackFamily::Strong, item_id::kEnhanceStone, {200, 400, 600, 800, 1000}, "+强化石{}个"},
    {PackFamily::Strong, item_id::kEvilGem3, {7, 16, 32, 52, 75}, "+三级邪魔宝石{}个！"},
    {PackFamily::TianGang, item_id::kTianGangStone, {160, 320, 480, 640, 800}, "获得天罡石{}个"},
    {PackFamily::TianGang, item_id::kEnhanceStone, {200, 400, 600, 800, 1000}, "+强化石{}个"},
    {PackFamily::TianGang, item_id::kEvilGem3, {7, 16, 32, 52, 75}, "+三级邪魔宝石{}个！"},
    {PackFamily::LiHe, item_id::kDragonYearBox, {28, 59, 96, 136, 180}, "获得龙年礼盒{}个！"},
    {PackFamily::ShenZhuang, item_id::kOutfitShard, {830, 1760, 2880, 4090, 5300}, "获得{}个神装碎片"},
    {PackFamily::ZhuLing, item_id::kZhuLingStone, {25, 53, 86, 122, 160}, "获得{}个铸灵石"},
};

// A pack's name is its level, then this.
constexpr std::pair<std::string_view, PackFamily> kNames[] = {
    {"级强化礼包", PackFamily::Strong}, {"级天罡礼包", PackFamily::TianGang},
    {"级礼盒包", PackFamily::LiHe},     {"级神装包", PackFamily::ShenZhuang},
    {"级铸灵包", PackFamily::ZhuLing},
};

bool Exists(int level) {
  return level >= 1 && level <= kLevels;
}

}  // namespace

std::optional<ItemPack> PackNamed(std::string_view nick) {
  // The level is a single leading digit: "3级天罡礼包" gives 3 and leaves "级天罡礼包" to match a whole
  // ending. Any first byte outside '1' to '5' is refused here.
  if (nick.empty() || !Exists(nick.front() - '0')) return std::nullopt;
  for (const auto& [ending, family] : kNames) {
    if (nick.substr(1) == ending) return ItemPack{family, nick.front() - '0'};
  }
  return std::nullopt;
}

std::vector<ItemStack> ContentsOf(ItemPack pack) {
  std::vector<ItemStack> contents;
  for (const PackLine& line : kLines) {
    // Counts start at level 1, so a level 3 Strong pack reads index 2 and holds 120 blessing
    // stones. The level check also keeps a hand-built pack from reading outside the array.
    if (line.family == pack.family && Exists(pack.level))
      contents.push_back({line.id, line.counts[pack.level - 1]});
  }
  return contents;
}

std::string AnnouncementOf(ItemPack pack) {
  std::string text;
  for (const PackLine& line : kLines) {
    if (line.family != pack.family || !Exists(pack.level)) continue;
    // The wording comes out of the table at run time, so a malformed pattern is not caught by the
    // compiler but throws when formatted.
    text += fmt::format(fmt::runtime(line.wording), line.counts[pack.level - 1]);
  }
  return text;
}

}  // namespace stillpeak
