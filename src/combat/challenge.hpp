#pragma once

#include <string>

#include "combat/rules/fight.hpp"
#include "combat/start_battle.hpp"

// What the heart demon, the zodiac beasts and the tower have in common.
namespace stillpeak {

// Opens the fight panel and resolves the fight with the secret-realm skill bar.
FightLog FightChallenge(FightScene scene, const FightOptions& options);

// Saves, then replays the defeat.
void ConcludeLostChallenge(FightLog log, const Monster2& monster);

// Pays the monster's experience and gives the victory line, which also names its essence.
std::string PayChallengeExp(const Monster2& monster);

}  // namespace stillpeak
