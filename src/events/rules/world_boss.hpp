#pragma once

#include "core/date_time.hpp"
#include "events/rules/entries.hpp"
#include "events/rules/raid.hpp"
#include "events/rules/records.hpp"

// The world boss: one raid a day against the boss of the player's level bracket, from Friday to Thursday.
namespace stillpeak {

class LoadConfig;

inline constexpr int kDamagePerWorldMinion = 60;

// The level rounded down to a multiple of 100.
int BracketOf(int level);

std::int64_t WorldDamageSum(const WorldBOSS2& record, const LMNotice& notice, Random& random);
// Sets the record's level, HP and name for a player of this level, and says what the panel shows.
RaidPhase WorldPhase(WorldBOSS2& record, std::int64_t damageSum, int level, const LMNotice& notice);
Listing WorldRanking(const WorldBOSS2& record, int roleId, const LMNotice& notice, Random& random);

// world_boss_lines.cpp
std::string_view WorldBossTitle(int bracket);
RaidEnemy WorldEnemy(const WorldBOSS2& record, Random& random);

// The first upload of a Friday starts a new week; one on another day arms the next Friday.
void AdvanceWorldWeek(WorldBOSS2& record, Weekday today);
// A day's first fight adds to the entry's damage.
void UpdatePlayeyWorld(const Participant& who, WorldPlayer2& pp, std::int64_t hit, const std::string& ptim);

struct WorldReward {
  int crystals = 0;
  int feathers = 0;
  int shards = 0;
};

WorldReward WorldRewardFor(std::int64_t allhit, int bracket, const LoadConfig& tables);
std::string WorldRewardText(const WorldReward& reward, std::int64_t allhit, bool boss,
                            std::string_view title);

}  // namespace stillpeak
