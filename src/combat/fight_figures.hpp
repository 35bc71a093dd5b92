#pragma once

#include <string_view>

#include "shell/game.hpp"

// The two figures on the fight panel. They only illustrate the replay.
namespace stillpeak::fight_figures {

enum class Striker { Nobody, Player, Foe };

// Stands the character and an opponent of this name face to face.
void Stand(Node fighting, std::string_view foeName);
// The striker lunges and the other recoils.
void Pose(Node fighting, Striker striker);
// A beaten foe is left as a shadow.
void ShowFoeBeaten(Node fighting, bool beaten);

}  // namespace stillpeak::fight_figures
