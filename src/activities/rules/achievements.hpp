#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/table_rows.hpp"

// An achievement has no record of its own: it counts as claimed once its head icon or frame is owned.
namespace stillpeak {

class Table;
struct PlayerCopy;

// One category's rows in table order, without those that lack a column.
std::vector<ChengJiuItem> AchievementsOf(const Table& table, std::string_view type);

bool GivesIcon(const ChengJiuItem& achievement);
bool IsClaimed(const ChengJiuItem& achievement, const PlayerCopy& player);
// The value to compare with its target.
std::int64_t AchievementProgress(const ChengJiuItem& achievement, const PlayerCopy& player);
bool IsReached(const ChengJiuItem& achievement, const PlayerCopy& player);

// Why it cannot be claimed; empty when it can.
std::string AchievementRefusal(const ChengJiuItem& achievement, const PlayerCopy& player);
// Grants the icon or frame and books the pills, which the caller pays.
void RecordAchievement(const ChengJiuItem& achievement, PlayerCopy& player);

}  // namespace stillpeak
