#pragma once

#include <string_view>

namespace stillpeak {

struct PlayerCopy;

// From this character level the two later skill books are sold and can be read.
inline constexpr int kLateBooksFromLevel = 25;

// Puts a new skill into the first empty slot of the active bar. False when there is none.
bool LearnIntoEmptySlot(PlayerCopy& player, std::string_view skillId);

// Puts a new skill over the lowest-level slot that holds none of the three skills, or else over the first.
void LearnOverWeakestSlot(PlayerCopy& player, std::string_view skillId);

}  // namespace stillpeak
