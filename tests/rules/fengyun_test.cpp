/*
 * Checks the battle between two camps, from sign-up through the duels to the season reward. Field
 * lays out the camps from lists of strengths, and Fought runs the battle on its own copy and
 * returns the finished record. The expectations then read the log, the winner and the three best
 * fighters from that record, and the reward test feeds it on to the payout. Strengths near the int
 * limit appear in both battle and sign-up.
 */
#include "events/rules/fengyun.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/player.hpp"
#include "protocol/notice.hpp"
#include "support/scripted_random.hpp"

namespace stillpeak {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kMost = std::numeric_limits<int>::max();

// The first camp's fighters are named A0, A1 and so on, the second's B0, B1.
FengYun Field(const std::vector<int>& yunLan, const std::vector<int>& zhaTian) {
  // The battle clears this flag, as the test of the empty camp checks.
  FengYun record{.reset = true};
  for (const int camp : {kYunLan, kZhaTian}) {
    for (int i = 0; const int ce : camp == kYunLan ? yunLan : zhaTian) {
      const std::string nick = fmt::format("{}{}", camp == kYunLan ? 'A' : 'B', i);
      // Ids carry the camp in the hundreds: the first fighter of camp 2 has id 200, which lets the
      // reward test get the camp back with id / 100. The increment comes after nick was formatted,
      // so both use the same number.
      record.player.push_back({.id = camp * 100 + i++, .ce = ce, .nick = nick, .sign = camp});
    }
  }
  return record;
}

FengYun Fought(FengYun record) {
  FightCampBattle(record, DateTime(2025, 3, 10, 18));
  return record;
}

TEST(CampBattle, TheGapDecidesWhatADuelCosts) {
  struct Case {
    int a;
    int b;
    int winner;
    int strengthLeft;
    const char* line;
  };
  // With a gap of 200 the loser still strikes with its whole strength: 300 - 100 = 200. With 150
  // it costs the winner 30 and gives its own camp fortune: 250 - 30 = 220. Gaps of 99 and 0 cost
  // nothing, and a tie goes to 云岚宗. The difference in the last row does not fit an int.
  const Case cases[] = {
      {100, 300, kZhaTian, 200,
       "\n1.云岚宗的 <color=#0B99B4>A0</color> 自知不敌对手，使出<color=green>舍命一击</color>对<color=orange>B0</color>造成100伤害"},
      {250, 100, kYunLan, 220,
       "\n1.炸天帮的 <color=orange>B0</color> 在被 <color=black>A0</color> 击败时献祭了自己的全部，"
       "触发本帮<color=#B5000B>血色气运</color>Lv.5并对目标造成30伤害"},
      {100, 199, kZhaTian, 199, "\n1.云岚宗的 <color=#0B99B4>A0</color> 被 <color=red>B0</color> 秒杀"},
      {100, 100, kYunLan, 100, "\n1.炸天帮的 <color=orange>B0</color> 被 <color=red>A0</color> 秒杀"},
      {-kMost, kMost, kZhaTian, kMost,
       "\n1.云岚宗的 <color=#0B99B4>A0</color> 被 <color=red>B0</color> 秒杀"}};
  for (const Case& c : cases) {
    const FengYun record = Fought(Field({c.a}, {c.b}));
    EXPECT_EQ(record.log.at(0), c.line);
    EXPECT_EQ(record.win, c.winner);
    EXPECT_EQ(record.first.ce, c.strengthLeft);
  }
}

TEST(CampBattle, FortuneRaisesThoseWhoEnterAndNeverOverflows) {
  // A0 falls at a gap of 150, which cuts B0 to 220 and gives its camp Lv.5. A1 therefore enters
  // with 5% more, 1050, and loses 220 to B0's final strike.
  EXPECT_EQ(Fought(Field({100, 1000}, {250})).second.ce, 1050 - 220);
  // Here 5% more would overflow, so the raised strength stays at kMost.
  const FengYun record = Fought(Field({100, kMost}, {250}));
  EXPECT_EQ(record.win, kYunLan);
  EXPECT_EQ(record.second.ce, kMost - 220);
}

TEST(CampBattle, OnlyTheFirstCampDownToThreeMakesALastStand) {
  // A0 falls to B0 first, which leaves its camp with three, and A2, the strongest of them, makes
  // the stand. The other camp also shrinks to three later, but the count below allows no second
  // stand.
  const FengYun record = Fought(Field({150, 50, 100, 50}, {200, 200, 100, 100}));
  EXPECT_EQ(
      record.log.at(1),
      "\n1.云岚宗的 <color=#0B99B4>A2</color> 在危机时刻领悟了 4倍<color=purple><size=53>界王拳</size></color>！");
  EXPECT_EQ(std::ranges::count_if(record.log, [](const auto& line) { return Contains(line, "界王拳"); }), 1);
  EXPECT_EQ(record.log.back(), "\n>A2<>A3<：这场战斗只是开始，我们还有更多的敌人需要对付。");
  EXPECT_THAT((std::array{record.first.nick, record.second.nick, record.third.nick}),
              ElementsAre("A2", "B0", "B1"));

  // A0 wins four ties in a row. Four duels and two closing lines leave no room for a last stand,
  // although the larger camp passes through three.
  EXPECT_EQ(Fought(Field({0}, {0, 0, 0, 0})).log.size(), 4 + 2);
}

TEST(CampBattle, AnEmptyCampLosesWithoutADuel) {
  FengYun field = Field({}, {5});
  // An old name in third place must be wiped even when there are too few fighters to fill it.
  field.third.nick = "last season's";
  const FengYun record = Fought(field);
  EXPECT_THAT(record.log, ElementsAre("\n炸天帮取得了最后的胜利", HasSubstr(">B0<")));
  EXPECT_THAT(record.logWin, ElementsAre(kZhaTian));
  EXPECT_EQ(record.third.nick, "");
  EXPECT_EQ(record.day, "-10-");
  EXPECT_FALSE(record.reset);
  // A record without a single fighter still goes through the battle and moves on.
  EXPECT_EQ(Fought({}).lv, 2);
}

TEST(FengYunSignUp, FromTheSixthOnTheWeakerCampIsChosen) {
  PlayerCopy giant;
  giant.CE3 = 5'000'000'000;
  // Two strengths of kMost exceed an int when added, so the camps can be compared only with a
  // wider sum.
  FengYun record = Field({1, 1}, {kMost, kMost});
  ScriptedRandom random({kZhaTian});
  // The fifth fighter is still placed by the scripted draw. The sixth goes to the weaker camp, for
  // which no draw is left in the script.
  EXPECT_EQ(SignFengYun2(record, {.areaId = 20'003}, giant, random), kZhaTian);
  EXPECT_EQ(SignFengYun2(record, {}, giant, random), kYunLan);
  // CE3 is a wider number: 5'000'000'000 is cut to kMost on entry.
  EXPECT_EQ(record.player[4].ce, kMost);
  EXPECT_EQ(record.player[4].server, 3);

  // Both camps total 4, and the tie goes to 炸天帮 although it already has more fighters.
  record = Field({2, 2}, {1, 1, 2});
  EXPECT_EQ(SignFengYun2(record, {}, giant, random), kZhaTian);
}

TEST(FengYunSignUp, TheSeasonRewardIsPaidOnceToThoseWhoFought) {
  const FengYun record = Fought(Field({10, 10, 10}, {500}));
  // Signing up is noted before each claim, but the payout also looks for the fighter in the
  // record, so a noted player can still be refused.
  const auto claim = [&](PlayerCopy& player, const char* nick, int id) {
    player.nick = nick;
    NoteSignUp(player.ff, 1, id / 100);
    return PaySeasonReward(player, id, record, {});
  };
  PlayerCopy best;
  EXPECT_THAT(claim(best, "B0", 200), HasSubstr("获得500荣誉值\n恭喜你获得本次华山论剑的MVP，共击杀3，"));
  EXPECT_EQ(claim(best, "B0", 200), "你已经领取过本次奖励了");
  // The 800 is 500 for the win and 300 more for being the MVP; the refused second claim added
  // nothing.
  EXPECT_EQ(best.rongyu, 800);
  EXPECT_EQ(best.ff.mvp, 1);

  PlayerCopy loser;
  EXPECT_EQ(claim(loser, "A", 109), "无法领取奖励\n你没有参与上一次的战斗");
  EXPECT_EQ(claim(loser, "A2", 102),
            "本次华山论剑中你所在的【云岚宗】未取得<color=blue>胜利</color>，获得300荣誉值");
  // The refused claim left no entry; the lost season adds one 0.
  EXPECT_THAT(loser.ff.list, ElementsAre(0));
}

}  // namespace
}  // namespace stillpeak
