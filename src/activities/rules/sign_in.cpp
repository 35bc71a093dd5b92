/*
 * Records sign-ins and works out what each is worth. RecordSignIn mends the creation time,
 * advances the counter, appends an entry to the sign-in list, then takes a day from each held
 * month card while adding up the pay. HasSignedIn searches that same list, and callers must ask it
 * first, because RecordSignIn does not check for an entry of the same day. The greeting functions
 * return a table of texts between fixed dates.
 */
#include "activities/rules/sign_in.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/date_time.hpp"
#include "core/month_cards.hpp"
#include "core/number_text.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

constexpr int kBaseCoins = 100'000;
constexpr int kBaseDownloadLock = 7;
constexpr int kFirstPlausibleYear = 2023;

struct CardPerk {
  MonthCard card;
  int coins;
  int downloadLock;
};

constexpr CardPerk kCardPerks[] = {
    {kGoldCard, 200'000, 1},
    {kDiamondCard, 300'000, 2},
    {kSupremeCard, 500'000, 2},
};

constexpr const char* kNewYearGreetings[] = {
    "祝福祖国新年快乐，繁荣昌盛！",
    "新年到来，愿伟大的祖国越来越强大，人民幸福安康！",
    "新年之际，让我们一起祝福祖国，祝愿中华更加美好！",
    "新年佳节到，愿祖国新年新气象，繁荣富强，人民幸福安康！",
    "新年快乐，五星红旗迎风飘扬，祝愿中国新年快乐！",
    "新年到来，愿祖国繁荣昌盛，百姓安康幸福，新年快乐！",
    "中国，我爱你！祝愿新年快乐，万事如意！",
    "新年之际，让我们一起为祖国点赞，祝愿中国繁荣进步！",
    "祝祖国新年快乐，国泰民安！",
    "新年佳节，愿我们伟大的祖国更加繁荣昌盛！",
};

constexpr const char* kNationalDayGreetings[] = {
    "祝福祖国繁荣昌盛，国庆快乐！",
    "愿伟大的祖国越来越强大，国庆快乐！",
    "让我们一起祝福祖国，祝愿中华更加美好！",
    "国庆佳节到，愿祖国繁荣富强，人民幸福安康。",
    "五星红旗迎风飘扬，祝愿中国国庆快乐！",
    "愿祖国繁荣昌盛，百姓安康幸福，国庆快乐！",
    "中国，我爱你！祝愿国庆节欢乐无限！",
    "让我们一起为祖国点赞，祝愿中国繁荣进步！",
    "祝祖国繁荣昌盛，国泰民安！",
    "国庆佳节，愿我们伟大的祖国更加繁荣昌盛！",
};

// Replaces a creation time that is malformed, or from before the game existed.
void MendBirthTime(LogSetting2& log, DateTime now) {
  const std::optional<DateTime> birth = DateTime::Parse(ReplaceAll(log.birthtime, ":", "/"));
  // Parsing is not enough: the time must also print back as exactly the stored text, or it counts
  // as malformed.
  if (birth && birth->TimeStamp() == log.birthtime) {
    if (birth->Year() >= kFirstPlausibleYear) return;
    // Keeps a trace of the rejected year, such as "^2019", before the time is overwritten. A
    // malformed time leaves none.
    log.birs += fmt::format("^{}", birth->Year());
  }
  log.birthtime = now.TimeStamp();
}

// With all three cards the pay is 100,000 + 200,000 + 300,000 + 500,000 = 1,100,000 coins and the
// lock 7 + 1 + 2 + 2 = 12.
SignInPay SpendCardDays(LogSetting2& log) {
  SignInPay pay{kBaseCoins, kBaseDownloadLock, fmt::format("其中签到{}", kBaseCoins)};
  for (const auto& [card, coins, downloadLock] : kCardPerks) {
    if (!card.IsHeld(log)) continue;
    // The parentheses matter, since -- binds tighter than the member pointer access.
    --(log.*card.daysLeft);
    pay.coins += coins;
    pay.downloadLock += downloadLock;
    pay.detail += fmt::format("，{}{}", card.name, coins);
  }
  return pay;
}

}  // namespace

bool HasSignedIn(const PlayerCopy& player, DateTime day) {
  const std::string key = day.DayKey();
  // Entries carry more text after the day key, so this looks for the key inside them instead of
  // comparing whole strings.
  return std::ranges::any_of(player.signlist, [&](const std::string& entry) { return Contains(entry, key); });
}

SignInPay RecordSignIn(PlayerCopy& player, DateTime now) {
  LogSetting2& log = player.loger;
  MendBirthTime(log, now);
  // -1 marks a counter that is not set yet. It is filled before today's entry is added and before
  // the increment.
  if (log.signCount == -1) log.signCount = player.SignInDays();
  AddTo(log.signCount, 1);
  player.signlist.push_back(fmt::format("{}魂{}灵{}时{}", now.DayKey(),
                                        ConvertNum2(static_cast<float>(player.Kills())),
                                        ConvertNum2(static_cast<float>(player.lingshi)), log.alltime));
  return SpendCardDays(log);
}

std::span<const char* const> NewYearGreetings(DateTime now) {
  // Both bounds are exclusive.
  if (now > DateTime(2024, 2, 1) && now < DateTime(2024, 2, 18, 23, 58)) return kNewYearGreetings;
  return {};
}

std::span<const char* const> NationalDayGreetings(DateTime now) {
  if (now > DateTime(2024, 10, 1) && now < DateTime(2024, 10, 7, 23, 58)) return kNationalDayGreetings;
  return {};
}

}  // namespace stillpeak
