/*
 * Builds the multi-line text of a player's benefits from the log, the strengthen table and the
 * event bonus. Every line after the first brings its own leading newline, so the month cards can
 * add none or several without leaving a gap.
 */
#include "progression/rules/blessings.hpp"

#include <fmt/core.h>

#include "core/load_config.hpp"
#include "core/month_cards.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"
#include "net/rules/nick.hpp"

namespace stillpeak {
namespace {

constexpr int kDayKeyLength = 10;
constexpr int kNewcomerBelowLevel = 300;
// Columns of the strengthen table.
constexpr int kExpBonusColumn = 4;
constexpr int kHpBonusColumn = 5;

std::string MonthCardLines(const LogSetting2& log) {
  std::string lines;
  for (const MonthCard& card : kMonthCards) {
    if (card.IsHeld(log)) lines += fmt::format("\n{}：{}天", card.name, log.*card.daysLeft);
  }
  return lines;
}

}  // namespace

std::string BlessingSummary(const PlayerCopy& player, const LoadConfig& tables, float eventExp) {
  const LogSetting2& log = player.loger;
  // The same number is shown as the resonance level and picks the table row, so the two
  // percentages belong to the level named.
  const int resonance = player.GetStrongMin();
  const Row bonuses = tables.ratelist[resonance];
  // The tag needs both conditions: a bonus of 1.5 reads 150% with the tag at level 299, and
  // without it at level 300.
  const bool newcomer = eventExp >= 1 && player.lv < kNewcomerBelowLevel;

  std::string text = fmt::format("累计签到：{}天", player.SignInDays()) + MonthCardLines(log);
  text += "\n注册时间：" + CutToLength(log.birthtime, kDayKeyLength);
  text += fmt::format("\n装备掉落：{}%", FormatGeneral(static_cast<float>(log.drop) / 100));
  text += fmt::format("\n强化共鸣{}级：经验+{}%生命+{}%", resonance,
                      FormatGeneral(bonuses.Float(kExpBonusColumn) * 100),
                      FormatGeneral(bonuses.Float(kHpBonusColumn) * 100));
  text += fmt::format("\n离线有效时间：{}小时", log.maxClosed2 / 60);
  text += fmt::format("\n<color=green>活动经验加成：{}%{}</color>", ToInt(eventExp * 100),
                      newcomer ? "【新区福利】" : "");
  return text;
}

}  // namespace stillpeak
