/*
 * Splits one balance of coins into funds by weight. ShareOut compares the balance with the sum of
 * the funds, so it must be called again as coins come in, while Take only lowers a fund.
 */
#include "bot/purse.hpp"

#include <numeric>

namespace stillpeak::bot {
namespace {

struct Share {
  Fund fund;
  int fromLevel;
  int weight;
};

constexpr Share kShares[] = {
    {Fund::Pills, 25, 1},        {Fund::Gems, 25, 5},         {Fund::EvilGems, 150, 4},
    {Fund::Sublimation, 500, 1}, {Fund::Skills, 50, 3},       {Fund::Artifact, 60, 5},
    {Fund::Enhancement, 80, 12}, {Fund::Privileges, 100, 20}, {Fund::Body, 100, 4},
    {Fund::Gear, 120, 8},        {Fund::Investment, 300, 6},  {Fund::HiddenWeapon, 180, 5},
    {Fund::Wings, 200, 5},       {Fund::Merchant, 200, 6},    {Fund::Tiger, 250, 5},
    {Fund::Boxes, 300, 4},       {Fund::Outfit, 500, 6},      {Fund::ZhuLing, 500, 5},
};

// A fund that is not being spent stops growing here.
constexpr std::int64_t kMostSaved = 130'000'000;

}  // namespace

void Purse::ShareOut(std::int64_t coins, int level) {
  const std::int64_t saved = std::accumulate(saved_.begin(), saved_.end(), std::int64_t{0});
  if (coins < saved) {
    // Shrinks all funds alike: with 100 saved and 80 coins left, each keeps 80%.
    const double left = static_cast<double>(coins) / static_cast<double>(saved);
    for (std::int64_t& fund : saved_) fund = static_cast<std::int64_t>(static_cast<double>(fund) * left);
    return;
  }

  const std::int64_t income = coins - saved;
  const auto weightOf = [&](const Share& share) {
    return level >= share.fromLevel && In(share.fund) < kMostSaved ? share.weight : 0;
  };
  int weights = 0;
  for (const Share& share : kShares) weights += weightOf(share);
  // Nothing is lost here: unshared coins, like the remainders of the division below, count as
  // income next time.
  if (weights == 0) return;
  // At level 25, the open weights are 1 and 5, so an income of 600 gives Pills 100 and Gems 500.
  for (const Share& share : kShares)
    saved_[static_cast<int>(share.fund)] += income * weightOf(share) / weights;
}

bool Purse::Take(Fund fund, std::int64_t price) {
  if (In(fund) < price) return false;
  saved_[static_cast<int>(fund)] -= price;
  return true;
}

}  // namespace stillpeak::bot
