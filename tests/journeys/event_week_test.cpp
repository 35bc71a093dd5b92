// Whole weeks of all four events, from a Monday to the next.
#include "core/item_ids.hpp"
#include "events_fixture.hpp"

namespace stillpeak {
namespace {

using testing::HasSubstr;

constexpr int kFriday = 4;  // days after the first Monday
constexpr int kNextMonday = 7;
constexpr int kRow = 8;  // pays enough for one player to open the first box

// Plays eight days in a row, Monday to Monday. On each day the members take part in the events one
// after the other, the records are compared, and in the evening the first member returns to see
// the contest fought. The order of members must stay the same, since the checks take the last
// entry of a record for the last member.
class EventWeek : public Events {
 protected:
  struct Member {
    std::string device;
    std::string nick;
    int level;
  };

  void PlayWeek(const std::vector<Member>& members) {
    const std::int64_t firstMorning = options.time;
    for (int day = 0; day <= kNextMonday; ++day) {
      SCOPED_TRACE(fmt::format("day {}", day));
      for (const Member& member : members) {
        UseDevice(member.device);
        // The max keeps the clock from running back for a later member once it has passed this
        // day's start.
        options.time = std::max(options.time, firstMorning + day * kDay);
        day == 0 ? PlayVeteran(member.nick, member.level) : Return();
        SignIn();
        FightOnIsland();
        FightWorldBoss(day);
        PlayPoMie(day);
        SignUp(day);
      }
      // Player() is still the last member here, which the comparisons with back() rely on.
      ExpectRecords(day, std::ssize(members));

      UseDevice(members.front().device);
      // Eight hours after the 10:00 start, at 18:00, the day's contest has to be decided.
      options.time = firstMorning + day * kDay + 8 * kHour;
      Return();
      WatchBattle(day, std::ssize(members));
    }
  }

  void Return() {
    Start();
    ClearScreen();
    OpenMenu();
  }

  void FightOnIsland() {
    const std::int64_t held = Held(item_id::kNiHongReward);
    Enter("JapanCopy");
    Click(kIsland + "Attack");
    ExpectTip("战斗结束，共计消灭");
    EXPECT_GT(Held(item_id::kNiHongReward), held);
    LeaveFight();
  }

  void FightWorldBoss(int day) {
    Enter("TheWorld");
    Click(kWorld + "Attack");
    ExpectTip("羽毛*600");
    EXPECT_EQ(Held(item_id::kFeather), 600 * (day + 1));
    EXPECT_FALSE(Player().loger.richang2.huangHun);
    LeaveFight();
  }

  void PlayPoMie(int day) {
    Enter("PoMie");
    EXPECT_EQ(Text(kPoMie + "TitleA"), fmt::format("第{}次破灭之劫第{}天", 2 + day / 7, day % 7 + 1));
    // Three sweeps of 100 make the 300 rounds that ExpectRecords looks for. They are done on day 0
    // and again on day 7, when a new count begins and the title goes from 2 to 3.
    if (day % 7 == 0) {
      for (int sweep = 0; sweep < 3; ++sweep) Sweep(kRow);
      Click(kPoMie + "Box");
      EXPECT_EQ(Text(kPoMie + "BoxPanle/Third/Other/Text"), "领取");
      Click(kPoMie + "BoxPanle/Third/Other");
      EXPECT_EQ(Text(kPoMie + "BoxPanle/Third/Other/Text"), "已领取");
      Click(kPoMie + "BoxPanle/Return");
    }
    Click(kLists + "Next/PartD");
    if (day % 7 < kFriday) {
      ExpectTip("周五才可进入第四阶段");
    } else {
      Click(kRuinLord + "Attack");
      ExpectTip("你从战场上替换下来");
      LeaveFight();
      Click(kRuinLord + "Return");
    }
    Click(kPoMie + "Return");
  }

  void SignUp(int day) {
    const int honour = Player().rongyu;
    Enter("FengYunZB");
    Click(kContest + "Sign");
    EXPECT_THAT(Tips().at(0), HasSubstr("报名成功"));
    ExpectTip(day == 0 ? "你没有参与上一次的战斗" : "MVP");
    if (day > 0) {
      // Signing up has just appended today's entry, so the previous one is second from the end. It
      // ends in the camp's number; if that is the stored winner, the sign-up pays 800 honour,
      // otherwise 600.
      const bool won =
          Player().ff.joinInfo.end()[-2].ends_with(std::to_string(Stored<FengYun>(kContestRecord).win));
      EXPECT_EQ(Player().rongyu - honour, won ? 800 : 600);
    }
    Click(kContest + "Return");
  }

  void ExpectRecords(int day, int players) {
    const auto island = Stored<NiHongBOSS>(kIslandRecord);
    ASSERT_EQ(island.player.size(), players);
    EXPECT_EQ(island.player.back().time.size(), day + 1);

    const auto world = Stored<WorldBOSS2>(kWorldRecord);
    ASSERT_EQ(world.player.size(), players);
    // This record starts afresh on Friday and moves its players to old: day 3 has 4 fights, day 4
    // has 1 and day 7 has 4.
    EXPECT_EQ(world.player.back().time.size(), day < kFriday ? day + 1 : day - kFriday + 1);
    EXPECT_EQ(world.old.size(), day < kFriday ? 0 : players);

    const auto poMie = Stored<PoMieBOSS>(PoMieRecord());
    ASSERT_EQ(poMie.player.size(), players);
    EXPECT_EQ(poMie.lv, 2 + day / 7);
    EXPECT_EQ(poMie.player.back().round, 300);
    EXPECT_EQ(poMie.player.back().Whit, Player().pp.Whit);
    // The lord can be fought on days 4 to 6 only, so the damage is above zero on those days and
    // back at zero on day 7.
    EXPECT_EQ(Player().pp.Whit > 0, day % 7 >= kFriday);
  }

  void WatchBattle(int day, int players) {
    Enter("FengYunZB");
    const auto contest = Stored<FengYun>(kContestRecord);
    // Each evening's battle raises the level by one, to 2 on day 0 and 9 on day 7. It empties the
    // list of sign-ups, while upCount keeps how many there were.
    EXPECT_EQ(contest.lv, day + 2);
    EXPECT_EQ(contest.upCount, players);
    EXPECT_TRUE(contest.player.empty());
    EXPECT_NE(contest.first.nick, "");
    EXPECT_EQ(Text(kContest + "Head/Nick"), contest.first.nick);
    Click(kContest + "BattleMore");
    EXPECT_THAT(Text(kContest + "RankPanel/Title"), HasSubstr("取得了最后的胜利"));
    EXPECT_THAT(Text(kContest + "RankPanel/RankPanel/Viewport/Content"),
                HasSubstr(">" + Player().nick + "<"));
  }
};

TEST_F(EventWeek, ThreePlayersShareEveryRecord) {
  PlayWeek({{"home", "云无心", 310}, {"rival", "叶知秋", 340}, {"third", "沈听雪", 320}});
}

TEST_F(EventWeek, ALonePlayerMissesNothing) {
  PlayWeek({{"home", "云无心", 320}});
  // Eight sign-ups settle only seven earlier battles, because none follows the battle of day 7.
  EXPECT_EQ(Player().ff.list, std::vector<int>(7, 1));
  EXPECT_THAT(Player().loger.pomieGet, testing::ElementsAre("2三", "3三"));
}

}  // namespace
}  // namespace stillpeak
