/*
 * Checks the activities' rules on a bare PlayerCopy, with every date passed in as an argument.
 * Tests that need several days move on with AddDays, since the rules tell one day from another by
 * its key. The fund tests go through RunFund, which buys a tier and draws it to its end, and
 * leaves the day after the last draw for whatever comes next.
 */
#include <numeric>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "activities/rules/achievements.hpp"
#include "activities/rules/ascension.hpp"
#include "activities/rules/calendar.hpp"
#include "activities/rules/fund.hpp"
#include "activities/rules/gift_packs.hpp"
#include "activities/rules/merchant.hpp"
#include "activities/rules/sign_in.hpp"
#include "core/date_time.hpp"
#include "core/player.hpp"
#include "core/table.hpp"

namespace stillpeak {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

const DateTime kNow(2025, 3, 10, 9, 5, 0);

void HoldCards(PlayerCopy& player, int gold, int diamond, int supreme) {
  player.loger.goldCard = gold;
  player.loger.GemCard = diamond;
  player.loger.MaxCard = supreme;
}

TEST(Calendar, WindowsAndPeriodsTurnOnTheirDays) {
  std::string windows;
  for (int day = 1; day <= 31; ++day) {
    const DateTime date(2025, 3, day);
    // The merchant is asked first, so a day that belonged to both windows would show as M.
    windows += IsMerchantDay(date) ? 'M' : IsGiftPackDay(date) ? 'G' : '.';
  }
  // Read by position: the merchant comes on days 1 to 3 and 15 to 17, the gift packs on 6 to 8 and
  // 20 to 22.
  EXPECT_EQ(windows, "MMM..GGG......MMM..GGG.........");

  const struct {
    DateTime day;
    // Days with the same key share a period: the 3rd and the 8th have one, the 9th, 15th and 16th
    // the next, and the 20th begins another. The month has no leading zero.
    const char* period;
    const char* label;
    const char* box;
  } kCases[] = {
      {{2025, 3, 3}, "2025-3-08", "战力飞升【3月1日-3月3日】", "70613"},
      {{2025, 3, 8}, "2025-3-08", "战力飞升下次开启时间【3月15日-17日】", ""},
      {{2025, 3, 9}, "2025-3-", "战力飞升下次开启时间【3月15日-17日】", ""},
      {{2025, 3, 15}, "2025-3-", "战力飞升【3月15日-3月17日】", "70611"},
      {{2025, 3, 16}, "2025-3-", "战力飞升【3月15日-3月17日】", "70610"},
      {{2025, 11, 19}, "2025-11-", "战力飞升下次开启时间【12月1日-3日】", ""},
      {{2025, 12, 20}, "2025-12-20", "战力飞升下次开启时间【1月1日-3日】", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.day.DayKey());
    EXPECT_EQ(PeriodKey(c.day), c.period);
    EXPECT_EQ(AscensionLabel(c.day), c.label);
    EXPECT_EQ(MerchantGoodsOn(c.day)[3].id, c.box);
  }
}

TEST(SignIn, EachMonthCardAddsItsShareAndLosesADay) {
  const struct {
    // The shares add up. Signing in alone pays 100'000, the gold card adds 200'000, the diamond
    // card 300'000 and the supreme card 500'000. The lock starts at 7 and grows by 1, 2 and 2, so
    // all three cards give 1'100'000 and 12.
    int gold, diamond, supreme, coins, downloadLock;
  } kCases[] = {{0, 0, 0, 100'000, 7}, {1, 0, 0, 300'000, 8},  {0, 1, 0, 400'000, 9},
                {0, 0, 1, 600'000, 9}, {0, 1, 1, 900'000, 11}, {1, 1, 1, 1'100'000, 12}};
  for (const auto& c : kCases) {
    PlayerCopy player;
    HoldCards(player, c.gold, c.diamond, c.supreme);
    const SignInPay pay = RecordSignIn(player, kNow);
    EXPECT_EQ(pay.coins, c.coins);
    EXPECT_EQ(pay.downloadLock, c.downloadLock);
    // Each card had one day, which the first sign-in used up, so the next day pays the plain
    // amount.
    EXPECT_EQ(RecordSignIn(player, kNow.AddDays(1)).detail, "其中签到100000");
  }
}

TEST(SignIn, TheEntryDescribesTheDayAndTheCounterCatchesUp) {
  PlayerCopy player;
  player.signlist.assign(5, "2024/01/01");
  // The entry shows the sum of both counters in units of ten thousand: 2'000'000 + 500'000 becomes
  // 250.00万.
  player.killdog = 2'000'000;
  player.killoff = 500'000;
  player.loger.alltime = 77;
  HoldCards(player, 3, 0, 3);
  EXPECT_EQ(RecordSignIn(player, kNow).detail, "其中签到100000，黄金月卡200000，至尊月卡500000");
  EXPECT_EQ(player.signlist.back(), "2025/03/10魂250.00万灵0时77");
  // Five assigned entries and today's make six: the counter follows the length of the list.
  EXPECT_EQ(player.loger.signCount, 6);
}

TEST(SignIn, AnImpossibleCreationTimeIsReplaced) {
  const std::string now = kNow.TimeStamp();
  const struct {
    // The first moment of 2023 is the earliest that stays. One second before it is replaced, and
    // its year is appended to birs. A time that cannot be read, with an hour of 25 or no hour at
    // all, is replaced without leaving a year.
    std::string before, after, replacedYears;
  } kCases[] = {{"2023/01/01/00:00:00", "2023/01/01/00:00:00", "L"},
                {"2022/12/31/23:59:59", now, "L^2022"},
                {"2024/01/01/25:00:00", now, "L"},
                {"2024/01/01", now, "L"},
                {"", now, "L"}};
  for (const auto& c : kCases) {
    PlayerCopy player;
    player.loger.birthtime = c.before;
    RecordSignIn(player, kNow);
    EXPECT_EQ(player.loger.birthtime, c.after) << c.before;
    EXPECT_EQ(player.loger.birs, c.replacedYears) << c.before;
  }
}

TEST(SignIn, GreetingsLieStrictlyInsideTheirFestival) {
  EXPECT_TRUE(NewYearGreetings({2024, 2, 1}).empty());
  // The last second inside; 23:58 itself is already outside.
  EXPECT_FALSE(NewYearGreetings({2024, 2, 18, 23, 57, 59}).empty());
  EXPECT_TRUE(NewYearGreetings({2024, 2, 18, 23, 58}).empty());
  EXPECT_FALSE(NationalDayGreetings({2024, 10, 3}).empty());
}

// Buys a tier with its exact price and draws it to the end; gives the dividends.
std::vector<std::int64_t> RunFund(PlayerCopy& player, int tier, DateTime& day) {
  // The purse holds just the price, so the purchase leaves it at zero and the first dividend is
  // not mixed with a remainder.
  player.lingshi = FindFundTier(tier)->price;
  EXPECT_THAT(BuyFund(player, tier, day.DayKey()).message, StartsWith("投资成功"));
  std::vector<std::int64_t> dividends;
  // Drawing the last day sets getin to 0, which ends the loop; the bound of 40 stops it should
  // that never happen.
  for (int i = 0; i < 40 && player.loger.touzi.getin != 0; ++i, day = day.AddDays(1)) {
    DrawDividend(player, day.DayKey());
    // Emptying the purse after each draw makes every entry the dividend of a single day.
    dividends.push_back(std::exchange(player.lingshi, 0));
  }
  return dividends;
}

TEST(Fund, EveryTierPaysItsSchedule) {
  const struct {
    int cardDays;
    // With the cards these are sums of daily amounts and not round figures: 47'999'996 is 4 short
    // of the 4800万 that FundSchedule announces.
    std::int64_t totals[kFundTiers];
  } kCases[] = {{0, {42'000'000, 130'000'000, 600'000'000}}, {1, {47'999'996, 144'999'999, 650'000'016}}};
  for (const auto& c : kCases) {
    PlayerCopy player;
    // Drawing uses up no card days: one day of each still raises the last tier.
    HoldCards(player, c.cardDays, c.cardDays, c.cardDays);
    DateTime day = kNow;
    for (int tier = 1; tier <= kFundTiers; ++tier) {
      const std::vector<std::int64_t> dividends = RunFund(player, tier, day);
      EXPECT_EQ(std::reduce(dividends.begin(), dividends.end()), c.totals[tier - 1]);
      // The tier's paid is a pointer to a member of touzi, and -> binds before .*, so this reads
      // the total kept for that tier.
      EXPECT_EQ(player.loger.touzi.*FindFundTier(tier)->paid, c.totals[tier - 1]);
    }
    // The tiers run for 10, 15 and 30 days, and their days share one list.
    EXPECT_EQ(player.loger.touzi.list2.size(), 55u);
  }
}

TEST(Fund, ADayPaysOnceWhicheverTierRuns) {
  PlayerCopy player;
  DateTime day = kNow;
  EXPECT_THAT(RunFund(player, 1, day), ElementsAre(5'000'000, 3'000'000, 3'000'000, 5'000'000, 3'500'000,
                                                   3'500'000, 5'000'000, 4'000'000, 4'000'000, 6'000'000));
  // RunFund left day on the first day without a dividend, so the one before it was the last to
  // pay.
  const std::string lastDay = day.AddDays(-1).DayKey();
  player.lingshi = 99'999'999;
  EXPECT_EQ(BuyFund(player, 1, lastDay).message, "已经投资过本基金，无法再次投资");
  EXPECT_EQ(BuyFund(player, 2, lastDay).message, "投资本基金需要投入1亿KB");
  ++player.lingshi;
  BuyFund(player, 2, lastDay);
  // Both days were paid under the first tier, and the second tier refuses the older one too:
  // looking at the latest day alone would not be enough.
  for (const std::string& paidDay : {lastDay, kNow.DayKey()})
    EXPECT_EQ(DrawDividend(player, paidDay).message, "今天已经领取过分成了，明天再来吧！");
  EXPECT_EQ(DrawDividend(player, day.DayKey()).message,
            "获得中级投资第<color=red>1/15</color>天\n分成：500.00万KB!");
}

TEST(Fund, OddRecordsPayNothing) {
  const struct {
    // The last row is a first tier with all its ten days drawn but still marked as running: the
    // draw pays nothing and closes it.
    int running, drawn;
    const char* message;
    int runningAfter;
  } kCases[] = {{9, 0, "已完成此活动", 9}, {-4, 0, "", -4}, {1, 10, "已完成此活动1", 0}};
  for (const auto& c : kCases) {
    PlayerCopy player;
    player.loger.touzi.getin = c.running;
    player.loger.touzi.Lv1Da = c.drawn;
    EXPECT_EQ(DrawDividend(player, kNow.DayKey()).message, c.message);
    EXPECT_EQ(player.loger.touzi.getin, c.runningAfter);
    EXPECT_EQ(player.lingshi, 0);
  }
}

TEST(Fund, ItsTextsFollowTheTierAndTheCards) {
  PlayerCopy player;
  HoldCards(player, 1, 0, 1);
  // The diamond card is not held and so not named; the other two together give the 35 %.
  EXPECT_THAT(FundPreview(*FindFundTier(1), player.loger),
              EndsWith("40%当前为<color=green>黄金月卡</color><color=red>至尊月卡</color>预计收益增加 35 %"));
  // The schedule takes no player, so it lists the dividends without cards: 6000000 is what the
  // tenth draw paid above.
  EXPECT_THAT(FundSchedule(*FindFundTier(1)),
              EndsWith("\r\n第10天\t6000000\n共计4200万，开月卡最高可获得4800万"));
  EXPECT_THAT(FundSchedule(*FindFundTier(3)),
              StartsWith("投资50000万收益图如下：\n第1天\t10000000\r\n第2天"));
}

TEST(GiftPacks, TheSetLevelIgnoresUnraisedAndUnmeasuredSlots) {
  PlayerCopy player;
  EXPECT_EQ(kOutfitPack.setLevel(player), 0);
  // The other slots stay at 0 and are skipped, and slot 8 lies outside the set, so its level 1
  // does not pull the result down to 1.
  player.shenZhuang[3].lv = 8;
  player.shenZhuang[8].lv = 1;
  // The 0 is skipped and the last four slots are not measured, which leaves 31 as the lowest.
  player.strongList = {40, 31, 0, 40, 40, 40, 40, 35, 2, 2, 2, 2};
  player.equipList[0].zhuling = 20;
  // Here the last slot does count: the lower of 20 and 15 is the answer.
  player.equipList[11].zhuling = 15;
  EXPECT_EQ(kOutfitPack.setLevel(player), 8);
  EXPECT_EQ(kStrengthenPack.setLevel(player), 31);
  EXPECT_EQ(kZhuLingPack.setLevel(player), 15);
}

TEST(Ascension, StepsNeedMoreThanTheirThresholdAndPayOnceAWindow) {
  ZhanLiFeiSheng race;
  race.curTime = "2025/03/01";
  // The gain is measured from the last value, not from the 7: 1'000'200 - 1'000'000 = 200, which
  // equals the first threshold and is therefore not enough.
  race.maxcelist = {7, 1'000'000};
  race.maxce = 1'000'200;
  EXPECT_THAT(ClaimAscensionStep(race).refusal, HasSubstr("<color=red>200/200</color>"));

  // The gain is now 100'001, and each call claims one more step until a call gives none.
  race.maxce = 1'100'001;
  int crystals = 0;
  while (const AscensionStep* step = ClaimAscensionStep(race).step) crystals += step->crystals;
  EXPECT_EQ(crystals, 50'400);
  EXPECT_EQ(race.getlist.front(), "2025/03/01战200");
  EXPECT_EQ(ClaimAscensionStep(race).refusal, "");

  // Even with cur spoiled, the records in getlist refuse what this window has paid.
  race.cur = -5;
  EXPECT_EQ(ClaimAscensionStep(race).refusal, "已经领取过");
  // The records begin with the window's date, so a new date opens the steps again.
  race.curTime = "2025/03/15";
  EXPECT_NE(ClaimAscensionStep(race).step, nullptr);
}

TEST(Achievements, EachCategoryMeasuresItsOwnValue) {
  PlayerCopy player;
  player.autoMapBattle += 10;
  player.bossLV += 1;
  player.copyLV += 1;
  player.lingshouLV = 3;
  player.CE3 = 4;
  // A negative amount is spending; type 5 reports it as a positive figure, here one beyond 32
  // bits.
  player.AddLingshi(-5'000'000'000);
  player.vip = 6;
  player.signlist.resize(7);
  player.lv = 9;
  player.loger.dpmScore = 10;
  player.killdog = 11;
  // A decoy: type 11 counts killdog alone, so 11 is expected and not 110.
  player.killoff = 99;
  std::vector<std::int64_t> progress;
  for (int type = 0; type <= 11; ++type) {
    ChengJiuItem achievement;
    achievement.type = std::to_string(type);
    progress.push_back(AchievementProgress(achievement, player));
  }
  EXPECT_THAT(progress, ElementsAre(20, 70, 50, 3, 4, 5'000'000'000, 6, 7, 0, 9, 10, 11));
}

TEST(Achievements, AnOwnedPictureCountsAsAClaim) {
  // Two of the four rows remain: one lacks columns and the last is of type 4.
  const Table table("1^9^甲^2^头像^5^0&1^9^乙^3^框^6^1&2^9^short&3^4^丙^1^框^1^1&");
  const std::vector<ChengJiuItem> rows = AchievementsOf(table, "9");
  ASSERT_EQ(rows.size(), 2u);
  PlayerCopy player;
  // Just enough for the 5 of the first row, one short of the 6 of the second.
  player.lv = 5;
  EXPECT_EQ(AchievementRefusal(rows[0], player), "");
  RecordAchievement(rows[0], player);
  EXPECT_EQ(AchievementRefusal(rows[0], player), "已经领取过了1");
  EXPECT_EQ(AchievementRefusal(rows[1], player), "乙\n此成就未达成5/6");
  // This is the picture in the last column of the second row. Owning it is checked before the
  // level, which is still 5 of 6.
  player.loger.sidelist.push_back("1");
  EXPECT_EQ(AchievementRefusal(rows[1], player), "已经领取过了2");
}

}  // namespace
}  // namespace stillpeak
