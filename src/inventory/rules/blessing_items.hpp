#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/rules/bag.hpp"

// The items that may go into an enhancement try beside the stone. An empty id stands for none.
namespace stillpeak {

class Table;

inline constexpr int kBlessingsFromLevel = 15;
// Chances are counted in hundredths of a percent.
inline constexpr int kCertain = 10'000;

// The chance to leave `level` behind; `rates` is the strengthen table.
int EnhanceChance(int level, std::string_view blessing, const Table& rates);
// The name that the item goes by when it saves a failed try from a drop; empty when it does not.
std::string_view DropGuardName(std::string_view blessing);
// The next level may be out of such an item's range, so the player chooses afresh after a success.
bool IsChosenPerLevel(std::string_view blessing);

// Why the item is not for a slot of this level.
std::optional<std::string> BlessingRefusal(const Item2& item, int level);
// The bag's blessing items that are of use at this level, in bag order.
std::vector<Item2> UsableBlessings(const Bag& bag, int level);

}  // namespace stillpeak
