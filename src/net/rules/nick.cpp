#include "net/rules/nick.hpp"

#include "core/player.hpp"

namespace stillpeak {

std::string CutToLength(std::string_view text, int units) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool startsCharacter = (byte & 0xC0) != 0x80;
    if (startsCharacter) units -= byte >= 0xF0 ? 2 : 1;
    if (units < 0) return std::string(text.substr(0, i));
  }
  return std::string(text);
}

void GiveNick(PlayerCopy& player, const std::string& nick) {
  player.nick = nick;
  player.nicklist += nick + "_";
}

}  // namespace stillpeak
