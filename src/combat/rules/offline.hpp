#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/date_time.hpp"
#include "core/equipment_generation.hpp"
#include "core/player.hpp"
#include "core/table_rows.hpp"
#include "inventory/rules/item_stack.hpp"

// What the hang-up stage yields while nobody watches.
namespace stillpeak {

inline constexpr int kQuickFightSeconds = 7200;

struct OfflineSpan {
  DateTime start;
  std::int64_t seconds = 0;  // negative when the last collection lies in the future
};

// From the last collection to `now`, within the player's cap.
OfflineSpan SpanToCollect(const LogSetting2& loger, DateTime now);
// Whether the last collection lies more than a day ahead, which would stop all income until that date.
bool WasStampedByAWrongClock(const LogSetting2& loger, std::int64_t serverTime);

// Experience and K coins are before the player's bonuses.
struct Income {
  int kills = 0;
  std::int64_t exp = 0;
  std::int64_t lingshi = 0;
  int drops = 0;
  bool expOverflowed = false;
};

// The ordinary income, whose pace the VIP level sets.
Income OfflineIncome(const PlayerCopy& player, const Monster2& stage, int seconds);
// How many levels' worth of experience one payout can hold.
int StoredLevels(const PlayerCopy& player);

// The hang-up privilege's share, whose pace the month cards or else the level set.
Income PrivilegeIncome(const PlayerCopy& player, const Monster2& stage, int seconds);
// Names that pace to the player.
std::string PrivilegePaceText(const PlayerCopy& player);

struct Materials {
  std::vector<ItemStack> items;
  std::string text;
};

Materials OfflineMaterials(const LogSetting2& loger, const Monster2& stage, int kills);

// Below level 400 the player's own setting decides how far above their level offline pieces are.
bool ChoosesDropLevel(const PlayerCopy& player);
int OfflineDropLevel(const PlayerCopy& player, const Monster2& stage);
int QuickFightDropLevel(const PlayerCopy& player, const Monster2& stage);

struct DropOrder {
  int count = 0;
  int level = 0;
  bool sparesTopQuality = true;  // from auto-salvage
};

struct Salvage {
  int pieces = 0;
  std::int64_t lingshi = 0;
};

// Generates the pieces, and appends to `bag` those that auto-salvage leaves.
Salvage GenerateDrops(DropOrder order, const Forge& forge, std::vector<Equipment2>& bag);

}  // namespace stillpeak
