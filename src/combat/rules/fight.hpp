#pragma once

#include <limits>

#include "combat/rules/rounds.hpp"
#include "core/date_time.hpp"
#include "core/player.hpp"
#include "core/table_rows.hpp"

namespace stillpeak {

enum class BestHitRecord { None, Stage, Tower };

// What sets one kind of fight apart from the others.
struct FightOptions {
  // 天罚 takes the final-hit factor only against monsters up to this level.
  int wrathBoostUpToLevel = std::numeric_limits<int>::min();
  bool extraDamage = true;       // the god aspect's true damage and the pet's
  bool absoluteDefence = false;  // the divine outfit's fixed blow every few rounds
  bool cannotLose = false;       // the player fights on below 1 HP, and the fight has no bound of rounds
  int counterNumberShift = 0;    // added to the round number in the monster's lines
  BestHitRecord record = BestHitRecord::None;
};

inline constexpr FightOptions kStageFight{
    .wrathBoostUpToLevel = 2000, .absoluteDefence = true, .record = BestHitRecord::Stage};
inline constexpr FightOptions kDuelFight{};
inline constexpr FightOptions kZodiacFight{.record = BestHitRecord::Stage};
inline constexpr FightOptions kTowerFight{.absoluteDefence = true, .record = BestHitRecord::Tower};
inline constexpr FightOptions kPoMieFight{
    .extraDamage = false, .counterNumberShift = 1, .record = BestHitRecord::Tower};

// Fights to the end, both sides from full HP. Leaves their HP as the fight left it, and stamps a new
// best hit with `now`.
FightLog ResolveFight(PlayerCopy& player, Monster2& monster, const SkillBar& bar, const FightOptions& options,
                      DateTime now);

// `bar`, or the main bar when all its slots are empty.
const SkillBar& FixSkilllist(const PlayerCopy& player, const SkillBar& bar);

// Attack less defence, and 1 where that leaves nothing.
float BaseDamage(float attack, float defence);

}  // namespace stillpeak
