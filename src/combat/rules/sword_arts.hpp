#pragma once

#include <array>
#include <string_view>

namespace stillpeak {

// The names of the sword art, by its level.
extern const std::array<std::string_view, 151> swordSkills5;

// A level beyond the table takes the nearest name.
std::string_view SwordArtName(int level);

}  // namespace stillpeak
