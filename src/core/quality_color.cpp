/*
 * Wraps a name in a rich-text colour tag. ColorOf picks the colour, GetColor writes the opening
 * tag, and Colored adds the name and the closing tag for both record types.
 */
#include "core/quality_color.hpp"

#include <fmt/core.h>

#include "core/equipment.hpp"
#include "core/item.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

std::string_view ColorOf(int quality, std::string_view nick) {
  constexpr std::string_view kColors[] = {"#3DFF00", "#00F5FF", "#A100A1", "#FFFF00", "#FF0000",
                                          "#A10000", "#FFFF00", "#FF0000", "#EE00A1", "#FFEBCD"};
  // Tested first, since this mark overrides the quality.
  if (Contains(nick, "の")) return "#ee0099";
  // Quality counts from 1: 10 gives #FFEBCD, while 0 and 11 give white.
  return quality >= 1 && quality <= std::ssize(kColors) ? kColors[quality - 1] : "white";
}

std::string Colored(int quality, const std::string& nick) {
  return GetColor(quality, nick) + nick + "</color>";
}

}  // namespace

std::string GetColor(int quality, std::string_view nick) {
  return fmt::format("<color={}>", ColorOf(quality, nick));
}

std::string GetQualityColor(const Equipment2& piece) {
  return Colored(piece.quality, piece.nick);
}

std::string GetQualityColor(const Item2& item) {
  return Colored(item.quality, item.nick);
}

}  // namespace stillpeak
