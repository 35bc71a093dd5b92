/*
 * Checks what a player gains and loses when a day begins. SignIn puts the day on the sign list and
 * then runs StartNewDay, and the cases call it for chosen days of one month to see which counters
 * reset daily, weekly or once per window. Honour for a place in the rankings is tested apart from
 * that.
 */
#include "core/new_day.hpp"

#include <gmock/gmock.h>

#include "core/date_time.hpp"
#include "core/player.hpp"

namespace stillpeak {
namespace {

// February 2024: the 10th is a Saturday.
void SignIn(PlayerCopy& player, int day) {
  const DateTime now(2024, 2, day);
  player.signlist.push_back(now.DayKey());
  StartNewDay(player, now, /*downloadLock=*/5, /*coins=*/1000);
}

TEST(RankHonour, FollowsThePlaceAndTheMonthCards) {
  const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {3, 180}, {4, 165}, {100, 55}, {9998, 50}, {9999, 0}};
  for (const auto& [place, honour] : cases) EXPECT_EQ(HonourForPlace(place), honour) << place;

  PlayerCopy player;
  player.loger.GemCard = 1;
  PayRankHonour(player, 91, "");
  EXPECT_EQ(player.rongyu, 60);
  player.loger.goldCard = player.loger.MaxCard = 9;
  // With all three cards the bonus is 30%, so the base for first place is 200 and 200 * 1.3 = 260.
  // Together with the 60 paid before, allrongyu reaches 320.
  EXPECT_EQ(PayRankHonour(player, 1, "等级排行榜"),
            "当前<color=red>等级排行榜</color>为第1名，获得260荣誉值，其中月卡加成30%");
  EXPECT_EQ(player.loger.allrongyu, 320);
}

TEST(NewDay, OpensTheDailyLimitsAndTrimsTheLogs) {
  PlayerCopy player;
  LogSetting2& log = player.loger;
  log.clearCopy = log.clearBOSS = {1};
  log.quickFight = 5;
  log.Dhit = 9;
  log.richang2.boss = false;
  // The list is already at its cap of 30, so adding the day's 1000 coins must push out an old
  // entry.
  log.lscc.assign(30, 0);
  log.closeList.assign(251, "");
  player.clearLST = true;
  SignIn(player, 5);
  EXPECT_TRUE(log.clearCopy.empty() && log.clearBOSS.empty() && log.richang2.boss && !player.clearLST);
  EXPECT_EQ(log.quickFight + log.Dhit, 0);
  EXPECT_EQ(log.lscc.size(), 30u);
  EXPECT_EQ(log.lscc.back(), 1000);
  EXPECT_EQ(log.closeList.size(), 200u);

  // Six sign-ins from the 5th to the 10th add 5 each and reach 30; the next one starts again at 5.
  for (int day = 6; day <= 10; ++day) SignIn(player, day);
  EXPECT_EQ(log.loginCount5, 30);
  SignIn(player, 11);
  EXPECT_EQ(log.loginCount5, 5);
}

TEST(NewDay, ClearsThePoMieWeekOnceAfterAWeekend) {
  PlayerCopy player;
  std::vector<int> scores;
  // The 13th is a Tuesday: the clearing waits for the first sign-in after the weekend even when
  // Monday is missed, and the 14th must not repeat it.
  for (const int day : {8, 10, 11, 13, 14}) {
    player.pp.score = 7;
    SignIn(player, day);
    scores.push_back(player.pp.score);
  }
  EXPECT_THAT(scores, testing::ElementsAre(7, 7, 7, 0, 7));
}

TEST(NewDay, StartsOneRacePerWindow) {
  PlayerCopy player;
  for (const int day : {2, 3, 4, 15, 16, 17}) {
    player.loger.maxce = day * 100;
    SignIn(player, day);
  }
  // Only the first sign-in of each window records maxce: 200 on the 2nd and 1500 on the 15th. The
  // days after them leave both the list and curTime alone.
  EXPECT_THAT(player.loger.zhanli.maxcelist, testing::ElementsAre(200, 1500));
  EXPECT_EQ(player.loger.zhanli.curTime, "2024/02/15");
}

}  // namespace
}  // namespace stillpeak
