/*
 * Holds the investment fund's tiers and its rules for buying and drawing. `BuyFund` takes the
 * price and puts the tier's number in `getin`; `DrawDividend` pays one dividend a day and resets
 * `getin` with the last, which frees the player to buy another tier. Each tier carries member
 * pointers to its own fields of `TouZi`, so the same code serves all three. Neither function saves
 * or shows anything: the outcome tells the caller what to say and whether to save.
 */
#include "activities/rules/fund.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/lists.hpp"
#include "core/month_cards.hpp"
#include "core/number_text.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"

namespace stillpeak {
namespace {

constexpr int kAllFinished = 9;  // of TouZi::getin, in old saves
constexpr int kWan = 10'000;

// Spreads a tier's profit over its dividends, in proportion and to the nearest coin.
template <std::size_t Days>
constexpr std::array<Dividend, Days> Schedule(std::int64_t price, const int (&basesInWan)[Days]) {
  std::int64_t total = 0;
  for (const int base : basesInWan) total += base * kWan;
  std::array<Dividend, Days> dividends{};
  for (std::size_t day = 0; day < Days; ++day) {
    const int base = basesInWan[day] * kWan;
    // The first tier returns 42,000,000 for 30,000,000, so its first dividend of 5,000,000 holds 5
    // * 12 / 42 million, or 1,428,571, of profit. Adding half the total before dividing rounds to
    // the nearest. `total` and `price` are 64-bit, which the product needs.
    dividends[day] = {base, static_cast<int>((base * (total - price) + total / 2) / total)};
  }
  return dividends;
}

constexpr std::int64_t kPrices[] = {30'000'000, 100'000'000, 500'000'000};
constexpr auto kTenDays = Schedule(kPrices[0], {500, 300, 300, 500, 350, 350, 500, 400, 400, 600});
constexpr auto kFifteenDays =
    Schedule(kPrices[1], {500, 500, 500, 500, 1000, 700, 700, 700, 700, 1500, 900, 900, 900, 900, 2100});
constexpr auto kThirtyDays =
    Schedule(kPrices[2], {1000, 1000, 1000, 1000, 2000, 1300, 1300, 1300, 1300, 2300,  //
                          1600, 1600, 1600, 1600, 2600, 1900, 1900, 1900, 1900, 2900,  //
                          2200, 2200, 2200, 2200, 3200, 2500, 2500, 2500, 2500, 5000});

// A tier's number is its position plus one. The sums in the texts and the most returned are
// written by hand and must follow the schedules: for the first tier, 42 million plus half of the
// 12 million profit gives 48 million.
constexpr FundTier kTiers[kFundTiers] = {
    {"初级", kPrices[0], "3000万",
     "投入3000万KB，分10天返还，共计获得4200万KB（三卡可获得4800万），收益率40%", 48'000'000, kTenDays,
     &TouZi::Lv1, &TouZi::Lv1Da, &TouZi::Lv1Get},
    {"中级", kPrices[1], "1亿", "投入1亿KB，分15天返还，共计获得1.3亿KB（三卡可获得1.45亿），收益率30%",
     145'000'000, kFifteenDays, &TouZi::Lv2, &TouZi::Lv2Da, &TouZi::Lv2Get},
    {"高级", kPrices[2], "5亿", "投入5亿KB，分30天返还，共计获得6亿KB（三卡可获得6.5亿），收益率20%",
     650'000'000, kThirtyDays, &TouZi::Lv3, &TouZi::Lv3Da, &TouZi::Lv3Get},
};

struct CardBonus {
  MonthCard card;
  const char* color;
  int percent;
};

constexpr CardBonus kCardBonuses[] = {
    {kGoldCard, "green", 10},
    {kDiamondCard, "orange", 15},
    {kSupremeCard, "red", 25},
};

// The percentages of the cards held are added up and applied to the profit part only, not to the
// whole dividend. With the gold card alone, the first tier's 5,000,000 becomes about 5,142,857.
int WithCards(Dividend dividend, const LogSetting2& log) {
  float bonus = 0;
  for (const CardBonus& offer : kCardBonuses) {
    if (offer.card.IsHeld(log)) bonus += static_cast<float>(offer.percent) / 100;
  }
  return ToInt(bonus * static_cast<float>(dividend.profit) + static_cast<float>(dividend.base));
}

}  // namespace

// Gives null for a number that is no tier, among them 0 for no running fund and the 9 of old
// saves, so a number read from a save must be checked.
const FundTier* FindFundTier(int number) {
  return number >= 1 && number <= kFundTiers ? &kTiers[number - 1] : nullptr;
}

std::string FundIntroduction(const FundTier& tier) {
  return fmt::format(
      "<color=green>1.投资介绍：</color>{}\n"
      "<color=green>2.投资说明：</color>此活动不限时间，3种投资都可以购买1次，但同一时间只能购买其中1种\n"
      "<color=green>3.月卡福利：</color>黄金月卡在领取时可额外获得10%投资收益，钻石月卡15%，至尊月卡25%，三种月卡效果可以叠加\n"
      "<color=green>4.消费累计：</color>投资也会算进消费累计",
      tier.summary);
}

std::string FundSchedule(const FundTier& tier) {
  std::string text = fmt::format("投资{}万收益图如下：\n", tier.price / kWan);
  std::int64_t total = 0;
  for (int day = 1; const Dividend& dividend : tier.dividends) {
    // Only the last line of the first tier ends in a bare line feed. It is worked out before
    // `day++` below moves the day on.
    const bool bareBreak = &tier == &kTiers[0] && day == tier.Days();
    text += fmt::format("第{}天\t{}{}", day++, dividend.base, bareBreak ? "\n" : "\r\n");
    total += dividend.base;
  }
  return text + fmt::format("共计{}万，开月卡最高可获得{}万", total / kWan, tier.mostReturned / kWan);
}

std::string FundPreview(const FundTier& tier, const LogSetting2& log) {
  std::string cards;
  int percent = 0;
  // Adds up the same table as `WithCards`, so the percentage announced is the one paid.
  for (const CardBonus& offer : kCardBonuses) {
    if (!offer.card.IsHeld(log)) continue;
    cards += fmt::format("<color={}>{}</color>", offer.color, offer.card.name);
    percent += offer.percent;
  }
  if (cards.empty()) return fmt::format("{}当前没有开通任何月卡，开通后可获得额外加成", tier.summary);
  return fmt::format("{}当前为{}预计收益增加 {} %", tier.summary, cards, percent);
}

FundOutcome BuyFund(PlayerCopy& player, int number, const std::string& today) {
  TouZi& fund = player.loger.touzi;
  const FundTier* tier = FindFundTier(number);
  if (!tier) return {"异常的错误222", /*save=*/true};
  // Comes before the test for a running fund, so trying to buy the running tier again is reported
  // as already bought.
  if (tier->IsBought(fund)) return {"已经投资过本基金，无法再次投资"};
  if (fund.getin != 0) return {"同一时间只能投资一种基金，请先领完当前基金的分成"};
  if (player.lingshi < tier->price)
    return {fmt::format("投资本基金需要投入{}KB", tier->priceText), /*save=*/true};

  // All refusals are behind, so a refused purchase has changed neither coins nor fund.
  player.AddLingshi(-tier->price);
  fund.*tier->boughtOn += today;
  fund.getin = number;
  return {fmt::format("投资成功，在接下来的{}天内每天都可领取该基金的分成", tier->Days()), /*save=*/true};
}

FundOutcome DrawDividend(PlayerCopy& player, const std::string& today) {
  TouZi& fund = player.loger.touzi;
  const int number = fund.getin;
  if (number == kAllFinished) return {"已完成此活动"};
  const FundTier* tier = FindFundTier(number);
  if (!tier) return {};
  // The list of days is shared by the tiers. Someone who draws the last dividend of one and buys
  // another on the same day must wait until the next day for its first.
  if (Contains(fund.list2, today)) return {"今天已经领取过分成了，明天再来吧！"};

  const int day = std::max(fund.*tier->drawn, 0);
  // Frees the fund as the last dividend is drawn: in the first tier that is when nine of ten were
  // drawn before. A count already at the full number of days frees it too, but pays nothing.
  if (day >= tier->Days() - 1) fund.getin = 0;
  if (day >= tier->Days()) return {fmt::format("已完成此活动{}", number)};

  // The cards are looked at on the day of the draw, not on that of the purchase.
  const int coins = WithCards(tier->dividends[day], player.loger);
  fund.*tier->drawn = day + 1;
  AddTo(fund.*tier->paid, coins);
  AddTo(fund.getALL, coins);
  // Marks the day as used; without it the next dividend could be drawn at once.
  fund.list2.push_back(today);
  player.AddLingshi(coins);
  return {fmt::format("获得{}投资第<color=red>{}/{}</color>天\n分成：{}KB!", tier->name, day + 1,
                      tier->Days(), ConvertNum2(static_cast<float>(coins))),
          /*save=*/true};
}

}  // namespace stillpeak
