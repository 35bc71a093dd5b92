#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "combat/rules/rounds.hpp"

// A raid is the fight of the NiHong island and of the world boss: the player strikes with combat power
// alone, the enemy never falls, and only the sum of the damage counts.
namespace stillpeak {

class Random;
struct PlayerCopy;

// Also the length of a fight with the PoMie boss.
inline constexpr int kRaidRounds = 30;
// No raid deals more than this many times the player's combat power.
inline constexpr std::int64_t kMostRaidDamagePerPower = 2;

struct RaidEnemy {
  std::string name;  // in the lines of its own blows
  std::int64_t hp = 0;
  // Each of its blows takes a share of the player's maximum HP.
  float leastShare = 0.005f;
  float mostShare = 0.02f;
  // The player's line, without the round's number.
  std::function<std::string(float damage)> describeStrike;
};

struct Raid {
  FightLog log;
  std::int64_t allhit = 0;  // the damage dealt
};

Raid FightRaid(PlayerCopy& player, RaidEnemy enemy, Random& random);

// The enemy's half of a round, whose line shows `number`. True when the player falls.
bool CounterBlow(float& playerHp, float damage, int number, std::string_view enemy, HitData& hd);

// How the panel of a raid shows the damage of all players: first as minions slain, then as the boss's HP.
struct RaidPhase {
  bool boss = false;
  std::string name;
  float fill = 0;
  std::string figure;  // the text on the bar
};

RaidPhase BossPhase(std::string name, std::int64_t hp, std::int64_t maxHp);

}  // namespace stillpeak
