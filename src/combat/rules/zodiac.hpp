#pragma once

#include <optional>

#include "core/player.hpp"
#include "core/table.hpp"
#include "core/table_rows.hpp"

// The twelve zodiac beasts in their three tiers, both counted from 0.
namespace stillpeak {

inline constexpr int kZodiacBeasts = 12;
inline constexpr int kZodiacTiers = 3;

struct ZodiacBeast {
  int tier = 0;
  int index = 0;

  int MonsterId() const { return 1001 + kZodiacBeasts * tier + index; }
  // Only advice: nobody is turned away for their level.
  int ChallengeLevel() const;
};

std::optional<Monster2> LoadMonster(const Table& beasts, ZodiacBeast beast);

bool IsBeaten(const PlayerCopy& player, ZodiacBeast beast);
void MarkBeaten(PlayerCopy& player, ZodiacBeast beast);
// The beasts of a tier fall in order.
bool MayChallenge(const PlayerCopy& player, ZodiacBeast beast);
// A tier's last beast opens the next.
int HighestOpenTier(const PlayerCopy& player);

}  // namespace stillpeak
