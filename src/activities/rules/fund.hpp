#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/player_log.hpp"

// The investment fund: three tiers, each bought once, that pay one dividend a day.
namespace stillpeak {

struct PlayerCopy;

struct Dividend {
  int base;
  int profit;  // the part of it that month cards raise
};

struct FundTier {
  bool IsBought(const TouZi& fund) const { return (fund.*boughtOn).size() > 2; }
  int Days() const { return static_cast<int>(dividends.size()); }

  const char* name;
  std::int64_t price;
  const char* priceText;
  const char* summary;
  std::int64_t mostReturned;  // with all three cards, as advertised
  std::span<const Dividend> dividends;
  std::string TouZi::*boughtOn;
  int TouZi::*drawn;
  int TouZi::*paid;
};

inline constexpr int kFundTiers = 3;
// Null for a number outside 1 to 3.
const FundTier* FindFundTier(int number);

std::string FundIntroduction(const FundTier& tier);
// Every day's dividend without cards.
std::string FundSchedule(const FundTier& tier);
// What the player is asked to confirm.
std::string FundPreview(const FundTier& tier, const LogSetting2& log);

struct FundOutcome {
  std::string message;  // empty when there is nothing to say
  bool save = false;
};

FundOutcome BuyFund(PlayerCopy& player, int number, const std::string& today);
// From the tier that is running.
FundOutcome DrawDividend(PlayerCopy& player, const std::string& today);

}  // namespace stillpeak
