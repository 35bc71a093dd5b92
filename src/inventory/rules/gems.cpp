/*
 * Reads gem ids, tells which gems suit a socket and describes what a slot holds. ParseGem is the
 * basis: it splits an id into kind and level, which the labels and the conversion between kinds
 * build on. Lists of gems are copies of bag items, so changing them leaves the bag alone.
 */
#include "inventory/rules/gems.hpp"

#include <algorithm>
#include <functional>
#include <iterator>

#include <fmt/core.h>

#include "core/player.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

constexpr int kHighestGemLevel = 10;

template <class Predicate>
std::vector<Item2> ItemsWhere(const Bag& bag, Predicate wanted) {
  std::vector<Item2> items;
  std::ranges::copy_if(bag.itemlist, std::back_inserter(items), wanted);
  return items;
}

std::string GemLabel(std::string_view id) {
  // An empty socket and an unreadable id get different labels, so the check for no gem has to come
  // before parsing.
  if (id == kNoGem) return "0无";
  const std::optional<Gem> gem = ParseGem(id);
  return gem ? fmt::format("<color={}>{}{}</color>", gem->kind.color, gem->level, gem->kind.letter) : "？";
}

}  // namespace

std::optional<Gem> ParseGem(std::string_view id) {
  const int number = ParseInt(id).value_or(0);
  for (const GemKind& kind : {kStrengthGems, kEnduranceGems, kStaminaGems, kEvilGems}) {
    // Levels run from 1 to 10, so the base itself is no gem and base plus 10 is the last one.
    if (number > kind.base && number <= kind.base + kHighestGemLevel) return Gem{kind, number - kind.base};
  }
  return std::nullopt;
}

int OpenSocketCount(int characterLevel) {
  // Counts the thresholds at or below the character's level, so a socket opens on exactly reaching
  // its level. The thresholds must be in ascending order.
  return static_cast<int>(std::ranges::upper_bound(kSocketLevels, characterLevel) - kSocketLevels.begin());
}

std::vector<Item2> FittingGems(const Bag& bag, int socket) {
  std::vector<Item2> gems = ItemsWhere(bag, [socket](const Item2& item) {
    return socket >= kFirstEvilSocket ? item.smallType == kEvilGems.smallType : item.bigType == "宝石";
  });
  // Highest `LSprice` first; equal ones stay in bag order.
  std::ranges::stable_sort(gems, std::greater(), &Item2::LSprice);
  return gems;
}

std::string DescribeSockets(const PlayerCopy& player, int slot) {
  const Equipment2& piece = player.equipList[slot];
  std::string labels;
  for (int socket = 0; socket < kSocketCount; ++socket) labels += GemLabel(player.gemList[slot].Id(socket));
  return fmt::format("{}：{}强化+{}\n", piece.IsEmpty() ? "未知" : piece.area, labels,
                     player.strongList[slot]);
}

int ResonanceCost(int level) {
  // Whole division, so the cost rises by one every ten levels: level 27 costs 5.
  return level / 10 + 3;
}

int SublimationCost(int level) {
  // Rises every five levels: level 27 costs 7.
  return level / 5 + 2;
}

std::vector<Item2> ConvertibleGems(const Bag& bag) {
  return ItemsWhere(bag, [](const Item2& item) {
    return item.smallType == kStrengthGems.smallType || item.smallType == kEnduranceGems.smallType ||
           item.smallType == kStaminaGems.smallType;
  });
}

std::optional<std::string> ConvertedGem(std::string_view id, const GemKind& into) {
  const std::optional<Gem> gem = ParseGem(id);
  if (!gem) return std::nullopt;
  // The level carries over and only the base changes, so a gem of level 4 becomes the target's
  // base plus 4.
  return std::to_string(into.base + gem->level);
}

}  // namespace stillpeak
