#pragma once

#include <string>
#include <string_view>

namespace stillpeak {

struct PlayerCopy;

inline constexpr int kMaxNickLength = 7;  // in UTF-16 units

// The longest start of `text` that has at most `units` UTF-16 units and ends on a whole character.
std::string CutToLength(std::string_view text, int units);
// A name that another player wrote, made fit for a line of rich text: short, with no tag or line break.
std::string ShownNick(std::string_view nick);
// Names the character, and adds the name to those it has had.
void GiveNick(PlayerCopy& player, const std::string& nick);

}  // namespace stillpeak
