/*
 * Shortens names, makes them fit for display and records them on the character.
 */
#include "net/rules/nick.hpp"

#include "core/player.hpp"
#include "core/text.hpp"

namespace stillpeak {

std::string CutToLength(std::string_view text, int units) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // UTF-8 continuation bytes look like 10xxxxxx and cost nothing. A lead byte from 0xF0 starts a
    // character that takes two UTF-16 units.
    const bool startsCharacter = (byte & 0xC0) != 0x80;
    if (startsCharacter) units -= byte >= 0xF0 ? 2 : 1;
    if (units < 0) return std::string(text.substr(0, i));
  }
  return std::string(text);
}

std::string ShownNick(std::string_view nick) {
  constexpr int kLongestShownNick = 16;
  std::string shown = ReplaceAll(CutToLength(nick, kLongestShownNick), "<", "＜");
  // Bytes of multi-byte characters are 0x80 or more, so only ASCII control characters go.
  std::erase_if(shown, [](unsigned char byte) { return byte < ' '; });
  return shown;
}

void GiveNick(PlayerCopy& player, const std::string& nick) {
  player.nick = nick;
  player.nicklist += nick + "_";
}

}  // namespace stillpeak
