/*
 * Computes the stone costs of upgrading a piece and the terms of reforging, from levels alone and
 * without changing anything. Reforging starts from a formula, which a table may override at high
 * character levels.
 */
#include "inventory/rules/upgrade_terms.hpp"

#include <algorithm>
#include <ranges>
#include <utility>

#include "core/equipment.hpp"
#include "core/saturate.hpp"
#include "core/table.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

constexpr int kOverridesFromLevel = 500;
// Character levels at which the target lies one step higher.
constexpr std::pair<int, int> kGenerousSpans[] = {{280, 299}, {370, 399}, {460, 499}};

std::optional<int> OverriddenTarget(int base, const Table& overrides) {
  // Read from the end, so the last matching row wins. Rows that do not parse are skipped.
  for (const Row& row : overrides | std::views::reverse) {
    const std::optional<int> distance = ParseInt(row.View(0));
    const std::optional<int> level = ParseInt(row.View(1));
    if (distance && level && std::int64_t{base} + *distance == *level) return level;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> StarCost(const Equipment2& piece) {
  if (piece.star < 0 || piece.star >= kMaxStars) return std::nullopt;
  // A level 450 piece without stars costs 10 * 3 = 30. Below level 300 the factor stays 1.
  return SaturatingMul(10 + 5 * piece.star, std::max(piece.level / 100 - 1, 1));
}

int ZhuLingCost(const Equipment2& piece) {
  // Level 25 costs 25 / 10 + 2 = 4 stones, or 12 for a system-made piece.
  const int cost = std::max(piece.zhuling, 0) / 10 + 2;
  return piece.made == origin::kSystem ? cost * 3 : cost;
}

ReforgeTerms ReforgeTermsAt(int playerLevel, const Table& overrides) {
  // Level 285 gives lead 10 and target 280 + 10, plus 10 for its span: 300. Level 537 gives lead
  // 40 and target 570, but a row "70^600" matches 530 + 70 and makes it 600; the lead stays 40.
  const int hundreds = (playerLevel - 100) / 100;
  const int base = playerLevel / 10 * 10;
  ReforgeTerms terms{.lead = 10 * hundreds, .stones = std::max(hundreds, 1)};
  terms.targetLevel = SaturatingAdd(base, terms.lead);
  for (const auto& [first, last] : kGenerousSpans) {
    if (playerLevel >= first && playerLevel <= last) terms.targetLevel += 10;
  }
  if (playerLevel >= kOverridesFromLevel)
    terms.targetLevel = OverriddenTarget(base, overrides).value_or(terms.targetLevel);
  return terms;
}

}  // namespace stillpeak
