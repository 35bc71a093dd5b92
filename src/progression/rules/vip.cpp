/*
 * Describes and prices the membership levels. VipGainsAt measures a level's perks against those of
 * level 0, Benefits turns the gains into text, and VipSummary joins the texts of this level and
 * the next.
 */
#include "progression/rules/vip.hpp"

#include <cmath>

#include <fmt/core.h>

#include "core/attributes.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

constexpr float kShownSecondsPerKill = 6;  // without membership; one more than applies

std::string Benefits(int level) {
  const VipGains gains = VipGainsAt(level);
  return fmt::format("{0}\n装备掉落+{1}%\n攻击+{2}%\n防御+{2}%\n生命+{2}%\n离线时间+{3}小时\n离线效率：{4}秒",
                     gains.name, gains.dropPercent, gains.statPercent, gains.offlineMinutes / 60,
                     FormatGeneral(kShownSecondsPerKill - gains.secondsSaved));
}

}  // namespace

VipGains VipGainsAt(int level) {
  const VipPerks perks = VipPerksAt(level);
  const VipPerks none = VipPerksAt(0);
  // The drop gain is relative to level 0, so a chance raised from 20 to 30 counts as 50 percent.
  // The stat bonus is rounded because a binary fraction times 100 can land just below the whole
  // number, which a bare cast would cut by one.
  return {.name = fmt::format("Vip{}", level),
          .dropPercent = (perks.dropChance - none.dropChance) * 100 / none.dropChance,
          .statPercent = static_cast<int>(std::lround(perks.statBonus * 100)),
          .offlineMinutes = perks.offlineMinutes - none.offlineMinutes,
          .secondsSaved = none.secondsPerKill - perks.secondsPerKill};
}

std::optional<std::int64_t> VipPrice(int level) {
  constexpr std::int64_t kPrices[kTopVip] = {1'000'000,  5'000'000,  10'000'000, 20'000'000,
                                             30'000'000, 60'000'000, 80'000'000, 100'000'000};
  constexpr std::int64_t kPriceOffTheScale = 2'000'000'000;
  // Level 0 costs 1'000'000 and level 7, the last with a step, 100'000'000. The top has no price,
  // and levels outside the range get the fixed 2'000'000'000.
  if (level == kTopVip) return std::nullopt;
  return level >= 0 && level < kTopVip ? kPrices[level] : kPriceOffTheScale;
}

std::string VipSummary(int level) {
  const std::string present = "当前KB会员等级为" + Benefits(level);
  if (level >= kTopVip) return present + "\n\n\n会员已经达到最高等级";
  return present + "\n\n\n下一级会员等级为" + Benefits(level + 1) + "\n\n";
}

}  // namespace stillpeak
