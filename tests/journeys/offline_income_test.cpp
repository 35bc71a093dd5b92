/*
 * Checks what a character earns while the game is closed, through the collect button, with the
 * hang-up privilege and by quick fights. Time is moved by waiting or restarting, and kills are
 * compared with a fixed rate of 720 an hour, one every 5 s. Refused or repeated requests must
 * leave the totals as they were.
 */
#include "journeys/fight_journey.hpp"
#include "net/login_role.hpp"

namespace stillpeak {
namespace {

using testing::Contains;
using testing::HasSubstr;

using OfflineJourney = FightJourney;

TEST_F(OfflineJourney, TimeAwayIsPaidOnceAndOnlyUpToTheCap) {
  Play(60);
  // The cap is kept in minutes. Three days away exceed it, so the report names the cap's hours and
  // 720 kills for each.
  const int capHours = Player().loger.maxClosed2 / 60;
  Restart(3 * kDay);
  EXPECT_THAT(Tips(),
              Contains(HasSubstr(fmt::format("历时{}小时0分钟，共击杀{}只妖兽", capHours, capHours * 720))));
  Look("offline-report");
  const std::int64_t kills = Player().killoff;
  EXPECT_EQ(kills, capHours * 720);
  EXPECT_FALSE(LiveBag().equipmentlist.empty());

  // A minute is below the three that are needed. The unchanged kill count also shows that the long
  // absence is not paid a second time.
  Restart(60);
  EXPECT_THAT(Tips(), Contains(HasSubstr("离线时间大于3分钟")));
  EXPECT_EQ(Player().killoff, kills);
}

TEST_F(OfflineJourney, TheCollectButtonNeedsTheServerAndRestsForTenSeconds) {
  Play(60);
  Wait(600);
  Click("DownFunction/Other");
  // Every request now fails. The click pays nothing but still starts the ten-second rest, so
  // pressing again throws.
  game().Intercept([](const engine::HttpRequest&) { return engine::HttpReply{.error = "no route"}; });
  Click("Other/DongFuPanel/Closed2");
  EXPECT_EQ(Player().killoff, 0);
  EXPECT_THROW(Click("Other/DongFuPanel/Closed2"), DriverError);

  game().Intercept({});
  Wait(10.1);
  Dismiss();
  Click("Other/DongFuPanel/Closed2");
  // The failed attempt did not use up the waiting time: the full ten minutes are paid now.
  ExpectTip("离线结束！历时0小时10分钟");
}

TEST_F(OfflineJourney, ThePrivilegeFlipsOnlyWithAPayout) {
  Play(120);
  const auto flip = [&] { Run([] { LoginRole::instance->IEPLANT(); }); };
  flip();
  ExpectTip("再等待5分钟");
  EXPECT_TRUE(Player().loger.hangvip);

  Wait(900);
  flip();
  ExpectTip("挂机权限已经关闭");
  EXPECT_FALSE(Player().loger.hangvip);
  // 900 s at one kill every 9 s make 100. The share is paid out before the privilege goes off.
  EXPECT_EQ(Player().killdog, 100) << "the privilege's last share, a kill every 9 s";
}

TEST_F(OfflineJourney, QuickFightsPayTwoHoursAndLeaveTheOfflineClockAlone) {
  Play(60);
  const int stamp = Player().loger.closedTime;
  Press("Start");
  Click("Fight/Fighting/QuickFight");
  Accept("每天第一次快速战斗免费");
  // Two hours at 720 an hour make 1440, whatever time has really passed, and closedTime must keep
  // its old stamp.
  EXPECT_THAT(Tips(), Contains(HasSubstr("快速战斗完毕！历时2小时0分钟，共击杀1440只妖兽")));
  EXPECT_EQ(Player().loger.quickFight, 1);
  EXPECT_EQ(Player().loger.closedTime, stamp);
  EXPECT_FALSE(Player().loger.richang2.guanQia);
}

}  // namespace
}  // namespace stillpeak
