#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/item_ids.hpp"
#include "inventory/rules/bag.hpp"

// Gems: their kinds, the sockets of the worn slots, and what turns one kind into another.
// Sockets are counted from 0 here.
namespace stillpeak {

struct GemKind {
  int base;                    // a gem's id is this plus its level
  std::string_view smallType;  // of its items
  std::string_view attribute;  // what it adds to
  std::string_view letter;     // in the overview
  std::string_view color;
};

inline constexpr GemKind kStrengthGems{item_id::kStrengthGemBase, "力量宝石", "力量", "力", "red"};
inline constexpr GemKind kEnduranceGems{item_id::kEnduranceGemBase, "耐力宝石", "耐力", "耐", "blue"};
inline constexpr GemKind kStaminaGems{item_id::kStaminaGemBase, "体力宝石", "体力", "体", "green"};
inline constexpr GemKind kEvilGems{item_id::kEvilGemBase, "邪魔宝石", "全属性", "魔", "yellow"};

struct Gem {
  GemKind kind;
  int level;
};

// What an id stands for; nothing when it is no gem's.
std::optional<Gem> ParseGem(std::string_view id);

// The character level at which each socket opens.
inline constexpr std::array kSocketLevels = {15, 30, 45, 60, 75, 90, 150, 200, 255};
// This socket and those after it take only evil gems.
inline constexpr int kFirstEvilSocket = 6;

int OpenSocketCount(int characterLevel);
// The bag's gems that go into the socket, the dearest first.
std::vector<Item2> FittingGems(const Bag& bag, int socket);
// One line on a worn slot: its piece, its nine gems in short, its enhancement.
std::string DescribeSockets(const PlayerCopy& player, int slot);

// Starlight stones for the next resonance level, and level-9 strength gems for the next sublimation.
int ResonanceCost(int level);
int SublimationCost(int level);

// The bag's strength, endurance and stamina gems, in bag order.
std::vector<Item2> ConvertibleGems(const Bag& bag);
// The id of the gem of the same level in another kind; nothing when `id` is no gem's.
std::optional<std::string> ConvertedGem(std::string_view id, const GemKind& into);

}  // namespace stillpeak
