/*
 * Keeps track of which zodiac beasts a player has beaten and what that opens. The record lives in
 * three player arrays, one per tier, which kTiers reaches through member pointers.
 */
#include "combat/rules/zodiac.hpp"

namespace stillpeak {
namespace {

struct Tier {
  ZodiacTier PlayerCopy::*beasts;
  int firstLevel;
};

constexpr Tier kTiers[kZodiacTiers] = {
    {&PlayerCopy::shengXiao, 550}, {&PlayerCopy::shengXiao2, 1750}, {&PlayerCopy::shengXiao3, 2850}};

}  // namespace

int ZodiacBeast::ChallengeLevel() const {
  // The last beast of tier 1 gives 1750 + 1100 = 2850, the level at which tier 2 starts.
  return kTiers[tier].firstLevel + 100 * index;
}

bool IsBeaten(const PlayerCopy& player, ZodiacBeast beast) {
  // Neither index is checked, so tier must be 0 to 2 and beast 0 to 11.
  return (player.*kTiers[beast.tier].beasts)[beast.index].LV > 0;
}

void MarkBeaten(PlayerCopy& player, ZodiacBeast beast) {
  (player.*kTiers[beast.tier].beasts)[beast.index].LV = 1;
}

std::optional<Monster2> LoadMonster(const Table& beasts, ZodiacBeast beast) {
  for (const Row& row : beasts) {
    if (row.Int(0) == beast.MonsterId()) return Monster2::FromRow(row);
  }
  return std::nullopt;
}

bool MayChallenge(const PlayerCopy& player, ZodiacBeast beast) {
  // Looks within the tier alone; whether the tier itself is open is for HighestOpenTier to tell.
  return beast.index == 0 || IsBeaten(player, {beast.tier, beast.index - 1});
}

int HighestOpenTier(const PlayerCopy& player) {
  for (int tier = kZodiacTiers - 1; tier > 0; --tier) {
    if (IsBeaten(player, {tier - 1, kZodiacBeasts - 1})) return tier;
  }
  return 0;
}

}  // namespace stillpeak
