#pragma once

#include "core/date_time.hpp"
#include "core/table_rows.hpp"

namespace stillpeak {

class LoadConfig;
struct PlayerCopy;

// The divine outfit counts from this character level.
inline constexpr int kDivineOutfitLevel = 500;

struct VipPerks {
  float statBonus;
  int dropChance;  // in 1/10000
  int offlineMinutes;
  float secondsPerKill;  // of offline income
};
// Any level but 1 to 8 has the perks of a player without VIP.
VipPerks VipPerksAt(int vip);

// What the eight pieces of the divine outfit give together, by their lowest level.
struct OutfitSetBonus {
  float factor;     // on all attributes
  int blockPeriod;  // PlayerCopy::jdfy; 0 when the set is incomplete
};
OutfitSetBonus OutfitSetBonusAt(int lowestLevel);
int LowestOutfitLevel(const PlayerCopy& player);

// What a slot's enhancement level multiplies the base value of its piece by.
float EnhancementMultiplier(int level, const LoadConfig& tables);

// The damage reduction of a ZhuLing resonance level.
float ResonanceReduction(int level);

// The current realm with its bonuses as they apply: less for a skipped enlightenment, more or less for the
// NiTian aspect. An id that the table lacks counts as its nearest realm.
JingJie EffectiveRealm(const PlayerCopy& player, const LoadConfig& tables);

// Recomputes the character's attributes and combat power from every source. `eventExp` is the experience
// bonus announced by the server, a fraction. True when the combat power is a new best.
bool ComputeAttributes(PlayerCopy& player, const LoadConfig& tables, DateTime now = {}, float eventExp = 0);

}  // namespace stillpeak
