#pragma once

#include "core/player_log.hpp"

// The three month cards. Each sign-in takes a day from every card that is held.
namespace stillpeak {

struct MonthCard {
  bool IsHeld(const LogSetting2& log) const { return log.*daysLeft > 0; }

  int LogSetting2::*daysLeft;
  const char* name;
};

inline constexpr MonthCard kGoldCard{&LogSetting2::goldCard, "黄金月卡"};
inline constexpr MonthCard kDiamondCard{&LogSetting2::GemCard, "钻石月卡"};
inline constexpr MonthCard kSupremeCard{&LogSetting2::MaxCard, "至尊月卡"};
inline constexpr MonthCard kMonthCards[] = {kGoldCard, kDiamondCard, kSupremeCard};

inline int MonthCardsHeld(const LogSetting2& log) {
  return kGoldCard.IsHeld(log) + kDiamondCard.IsHeld(log) + kSupremeCard.IsHeld(log);
}

// The factor of rewards that every card raises by a tenth. Summed card by card: the rounding counts.
inline float TenthPerCard(const LogSetting2& log) {
  float factor = 1;
  for (int card = 0; card < MonthCardsHeld(log); ++card) factor += 0.1f;
  return factor;
}

}  // namespace stillpeak
