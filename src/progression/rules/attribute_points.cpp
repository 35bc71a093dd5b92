/*
 * Turns typed text into a number of points and moves that many from the free pool to one
 * attribute.
 */
#include "progression/rules/attribute_points.hpp"

#include <algorithm>

#include "core/player.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

bool IsAllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

bool AssignPoints(PlayerCopy& player, int PlayerCopy::*assigned, std::string_view typed) {
  const std::optional<int> number = ParseInt(typed);
  // Digits that do not parse are a number too large for int, so 99999999999 is refused instead of
  // counting as one point.
  const bool beyondAnyCount = !number && IsAllDigits(Trim(typed));
  const int points = std::max(1, number.value_or(0));
  if (beyondAnyCount || points > player.canSignPoint) return false;
  player.canSignPoint -= points;
  AddTo(player.*assigned, points);
  return true;
}

}  // namespace stillpeak
