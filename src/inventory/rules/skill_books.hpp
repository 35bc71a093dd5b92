#pragma once

#include <string_view>

namespace stillpeak {

struct PlayerCopy;

// Puts a new skill into the first empty slot of the active bar. False when there is none.
bool LearnIntoEmptySlot(PlayerCopy& player, std::string_view skillId);

// Puts a new skill over the lowest-level slot that holds none of the three skills, or else over the first.
void LearnOverWeakestSlot(PlayerCopy& player, std::string_view skillId);

}  // namespace stillpeak
