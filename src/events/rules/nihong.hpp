#pragma once

#include "events/rules/entries.hpp"
#include "events/rules/raid.hpp"
#include "events/rules/records.hpp"

// The NiHong island: one raid a day, in the season that the notice sets.
namespace stillpeak {

inline constexpr int kNiHongLevel = 120;
inline constexpr int kDamagePerNiHongMinion = 5;

std::int64_t NiHongDamageSum(const NiHongBOSS& record, const LMNotice& notice, Random& random);
// Sets the record's HP from the damage of all players, and says what the panel shows.
RaidPhase NiHongPhase(NiHongBOSS& record, std::int64_t damageSum, const LMNotice& notice);
std::string NiHongIntroduction(const RaidPhase& phase, const LMNotice& notice);

// The enemy's name decides the form of the fight.
bool IsNiHongBoss(std::string_view name);
// `minions` is the notice's name for them, which also decides the player's weapons.
RaidEnemy NiHongEnemy(const NiHongBOSS& record, const std::string& minions, Random& random);

// A day's first fight replaces the entry's damage.
void UpdatePlayeyNiHong(const Participant& who, NiHongPlayer& pp, std::int64_t hit, const std::string& ptim);

struct NiHongReward {
  int items = 0;
  std::int64_t exp = 0;  // before the player's own multiplier
};

NiHongReward NiHongRewardFor(std::int64_t allhit, std::int64_t maxExp);

}  // namespace stillpeak
