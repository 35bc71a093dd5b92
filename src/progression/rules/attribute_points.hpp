#pragma once

#include <string_view>

namespace stillpeak {

struct PlayerCopy;

// Moves as many free points as `typed` says into `assigned`, or one when it is no positive whole number.
// False, with nothing changed, when the player has fewer.
bool AssignPoints(PlayerCopy& player, int PlayerCopy::*assigned, std::string_view typed);

}  // namespace stillpeak
