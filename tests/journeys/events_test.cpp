/*
 * Checks the online events one at a time against the built-in server. A test usually plays a
 * character into the menu, sets the scene by replacing a stored record or a server reply, clicks
 * through the panel, and compares the tips, texts and items held with the record read back. A
 * replaced record has to be in place before the click that should meet it, and an intercepted
 * reply stays in force until Answer is called with an empty endpoint.
 */
#include <limits>

#include "core/blob.hpp"
#include "core/item_ids.hpp"
#include "events/new_active_copy.hpp"
#include "events/rules/fengyun.hpp"
#include "events/rules/pomie.hpp"
#include "events_fixture.hpp"
#include "shell/chat.hpp"

namespace stillpeak {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Long enough for the replay of a fight to reach its closing line, which LastFightLine then
// returns.
constexpr double kReplaySeconds = 12.1;
constexpr int kMostInt = std::numeric_limits<int>::max();
constexpr std::int64_t kMostInt64 = std::numeric_limits<std::int64_t>::max();
constexpr const char* kNames[] = {"叶知秋", "沈听雪", "江上清风", "陆沉舟", "白鹿青崖间", "顾长歌", "温如玉"};

// Needs a fight that has already written to the log, since back() on an empty list is undefined.
std::string LastFightLine() {
  return At("Fight/Fighting/FightChat").Get<Chat>()->Rows().back();
}

// Builds a contest of made-up fighters that is the same on every run. The product is taken before
// the remainder, so fighter 8 gets 9000 + 63,352 % 60,000 = 12,352. Camps 1 and 2 alternate, names
// repeat after seven fighters and icons after eight.
FengYun Field(int fighters) {
  FengYun record;
  for (int i = 0; i < fighters; ++i) {
    record.player.push_back({.lv = 200 + i,
                             .id = 100 + i,
                             .ce = 9000 + i * 7919 % 60'000,
                             .nick = kNames[i % 7],
                             .server = 1 + i % 3,
                             .sign = 1 + i % 2,
                             .icon = std::to_string(801 + i % 8)});
  }
  return record;
}

TEST_F(Events, TheIslandIsFoughtOnceADayAndItsBossWakes) {
  PlayVeteran();
  Look("events-menu");
  Enter("JapanCopy");
  EXPECT_EQ(Text(kIsland + "Progress/Text"), "已击杀年兽0只");
  Look("nihong");
  Click(kIsland + "Attack");
  ExpectTip("只年兽");
  EXPECT_EQ(Text("Fight/Fighting/Monster/CurrentHP"), "5/5");
  Wait(kReplaySeconds);
  EXPECT_THAT(LastFightLine(), HasSubstr("战斗结束"));
  Look("nihong-fight");

  auto record = Stored<NiHongBOSS>(kIslandRecord);
  const std::int64_t own = record.player.at(0).Whit;
  // A tenth of the damage is paid, up to 10,000: damage of 60,000 gives 6,000, and from 100,000 on
  // the reward stays the same.
  EXPECT_EQ(Held(item_id::kNiHongReward), std::min<std::int64_t>(own / 10, 10'000));
  // A second player's damage brings the total to exactly 25,000,000, whatever the first fight did,
  // and with that the panel shows the boss.
  record.player.push_back({.id = 7, .Whit = 25'000'000 - own});
  Store(kIslandRecord, record);
  LeaveFight();
  Enter("JapanCopy");
  EXPECT_EQ(Text(kIsland + "Nick"), "<color=white>哥斯拉</color>");
  Look("nihong-boss");
  Click(kIsland + "Attack");
  ExpectTip("已经参与过");
  // 10,000,000,000 less the 25,000,000 already dealt is 9,975,000,000. The refused second attack
  // takes nothing off and is not counted in NHCount.
  EXPECT_EQ(Text("Fight/Fighting/Monster/CurrentHP"), "99.75亿/100.00亿");
  EXPECT_EQ(Player().loger.NHCount, 1);
}

TEST_F(Events, AFailedUploadPaysNothingAndCanBeTriedAgain) {
  PlayVeteran();
  struct Failure {
    const char* endpoint;
    engine::HttpReply reply;
    const char* tip;
  };
  // The first three replies spoil the reading of the record: no answer, a body that is not JSON,
  // and one with empty role data. The last two spoil the writing.
  const Failure failures[] = {{"login", {.error = "no route"}, "no route"},
                              {"login", {.body = std::string(30, 'x')}, "账号异常9"},
                              {"login",
                               {.body = R"({"code":"200","message":"nothing here","roleInfo":{}})"},
                               "nothing here-账号数据错误9"},
                              {"update", {.error = "reset"}, "reset"},
                              {"update", {.body = R"({"code":"500","message":"full"})"}, "CCC\nfull"}};
  for (const Failure& failure : failures) {
    for (const auto& [tile, panel] : {std::pair{"JapanCopy", kIsland}, {"TheWorld", kWorld}}) {
      Enter(tile);
      // Set only after the panel has opened on real data, so that the failure meets the requests
      // of the attack itself.
      Answer(failure.endpoint, failure.reply);
      Click(panel + "Attack");
      ExpectTip(failure.tip);
      Wait(1);
      // The log stops at the encounter and reports no result. The same character attacks ten times
      // in this loop, so a failed attempt must not use up the day's fight.
      EXPECT_THAT(LastFightLine(), HasSubstr("你遇到了"));
      Answer("");
      LeaveFight();
    }
    Click(kWorld + "Return");
  }
  Enter("FengYunZB");
  // The last failure again, this time for a sign-up: when the update is refused, the player may
  // not be noted as joined.
  Answer("update", failures[4].reply);
  Click(kContest + "Sign");
  ExpectTip("CCC\nfull");
  EXPECT_THAT(Player().ff.join, IsEmpty());
  EXPECT_EQ(Held(item_id::kNiHongReward) + Held(item_id::kFeather), 0);

  Answer("");
  Click(kContest + "Return");
  Enter("TheWorld");
  Click(kWorld + "Attack");
  ExpectTip("羽毛*600");
}

TEST_F(Events, TwoUploadsUnderWayPayOnce) {
  PlayVeteran();
  Run([] {
    NewActiveCopy& events = *NewActiveCopy::instance;
    // Each event gets two uploads within one Run, so the second starts without waiting for the
    // first to be paid. Damage of 500 is worth 500 / 10 = 50, and it must come to 50 and not 100,
    // as the feathers must come to 600 and not 1200.
    for (int i = 0; i < 2; ++i) {
      events.Start(events.UpdateNiHongIE(500, false));
      events.Start(events.UpdateWorldIE(600, false, "幽冥狂狮"));
    }
  });
  EXPECT_EQ(Held(item_id::kNiHongReward), 50);
  EXPECT_EQ(Held(item_id::kFeather), 600);
}

TEST_F(Events, TheWorldBossRanksItsBracket) {
  PlayVeteran();
  Run([] { Stock(LiveBag(), item_id::kFadedFeather, 9); });
  Enter("TheWorld");
  EXPECT_EQ(Text(kWorld + "Nick"), "幽冥狂狮");
  Look("world-boss");
  Click(kWorld + "Attack");
  ExpectTip("只幽冥狂狮");
  // The attack also takes all nine faded feathers out of the bag.
  EXPECT_EQ(Held(item_id::kFadedFeather), 0);
  Wait(kReplaySeconds);
  Look("world-boss-fight");
  LeaveFight();

  auto record = Stored<WorldBOSS2>(kWorldRecord);
  for (int i = 0; const char* nick : kNames) {
    // Braced initialisers run from left to right, so lv uses i before the increment, id and Whit
    // after it. The first entry has level 390, id 1 and damage 18,000,000, the seventh level 384,
    // id 7 and damage 2,571,428. All seven rank above the player, who is therefore eighth.
    record.player.push_back(
        {.lv = 390 - i, .id = ++i, .nick = nick, .server = 20001, .Whit = 9'000'000 / i * 2});
  }
  Store(kWorldRecord, record);
  Enter("TheWorld");
  EXPECT_EQ(Text(kWorld + "Nick"), "幽冥狂狮[神]");
  Look("world-boss-awake");
  Click(kWorld + "Rank");
  EXPECT_EQ(Text(kWorld + "RankBG/RankPanel/ReturnPanel/Text"), "当前输出排行第<color=red> 8 </color>名");
  Look("world-boss-ranking");
  Click(kWorld + "RankBG/RankPanel/ReturnPanel/Return");
  Click(kWorld + "Return");
}

TEST_F(Events, MaintenanceClosesEachEventWhereItIsTested) {
  PlayVeteran();
  // The world boss panel still opens under maintenance and refuses only at the attack, which must
  // not count as a fight.
  Store(kWorldRecord, WorldBOSS2{.erro = true});
  Enter("TheWorld");
  Click(kWorld + "Attack");
  ExpectTip("正在维护中");
  EXPECT_EQ(Player().loger.WBCount, 0);

  Store(kIslandRecord, NiHongBOSS{.erro = true});
  Store(PoMieRecord(), PoMieBOSS{.erro = true});
  // Starts again with both flags stored, because these two events report maintenance earlier: at
  // the menu or on entering, with their buttons hidden.
  Restart();
  ClearScreen();
  OpenMenu();
  ExpectTip("正在维护中。。。");
  Enter("JapanCopy");
  Dismiss();
  EXPECT_FALSE(Shown(kIsland + "Attack"));
  Enter("PoMie");
  ExpectTip("破灭活动正在维护中");
  EXPECT_FALSE(Shown(kPoMie + "Box"));
}

TEST_F(Events, PoMieOpensListsBoxesAndBossStepByStep) {
  // Four days after the Monday start is Friday, the first day on which the boss in PartD can be
  // fought.
  options.time += 4 * kDay;
  PlayVeteran();
  Store(PoMieRecord(), PoMieBOSS{.lv = 13, .hp = 5'000'000, .player = {{.id = 7, .score = 1'000'001}}});
  Enter("PoMie");
  EXPECT_EQ(Text(kPoMie + "TitleC"), "第2阶段：恐怖狂潮");
  Look("pomie");
  Click(kLists + "Next/PartB");
  ExpectTip("第一阶段击败0/100");
  Click(kLists + "Monster_119/AttackDouble");
  ExpectTip("需要战胜当前怪物才可以扫荡");

  Click(kLists + "Monster_8/Attack");
  Wait(kReplaySeconds * 10);
  EXPECT_THAT(LastFightLine(), HasSubstr("可以开始扫荡"));
  // A fight by hand only unlocks sweeping for the row. Rounds are counted by sweeps.
  EXPECT_EQ(Player().pp.round, 0);
  LeaveFight();
  Sweep(8);
  // One sweep uses 100 of 300 rewarded rounds. The sweeps of rows 0 and 8 below use the other 200,
  // after which fighting is refused.
  EXPECT_EQ(Text(kPoMie + "TitleB"), "剩余可领取奖励次数：200");
  EXPECT_FALSE(Shown(kLists + "Monster_0"));
  Click(kLists + "Next/PartB");
  Sweep(0);
  Click(kLists + "Monster_8/Attack");
  ExpectTip("是否继续挑战当前阶段");
  Sweep(8);
  Click(kLists + "Monster_8/AttackDouble");
  ExpectTip("无法继续战斗");
  // The seeded player 7 holds entry 0, so the character's own score is in entry 1.
  EXPECT_EQ(Player().loger.dpmCurScore, Stored<PoMieBOSS>(PoMieRecord()).player.at(1).score);

  Click(kPoMie + "Box");
  Click(kPoMie + "BoxPanle/Third/Other");
  ExpectTip("需要签到之后才能领取");
  SignIn();
  Click(kPoMie + "BoxPanle/Third/Other");
  EXPECT_EQ(Held(item_id::kBodyEssence), 1000);
  Wait(3);
  Look("pomie-boxes");
  Click(kPoMie + "BoxPanle/Third/Other");
  ExpectTip("已经领取过了");
  Click(kPoMie + "BoxPanle/First/Other");
  ExpectTip("本服当前阶段未完成");
  Click(kPoMie + "BoxPanle/First/First");
  ExpectTip("*1200");
  Click(kPoMie + "BoxPanle/Return");

  Click(kLists + "Next/PartD");
  Look("pomie-boss");
  // Unlike the island and the world boss, this fight pays although its update fails, and it is
  // used up as well: the next attack is refused.
  Answer("update", {.error = "reset"});
  Click(kRuinLord + "Attack");
  ExpectTip("共获得经验");
  EXPECT_GT(Held(item_id::kHiddenWeaponMaterial), 0);
  EXPECT_FALSE(Player().loger.richang2.shiJie);
  Wait(kReplaySeconds);
  Look("pomie-boss-fight");
  LeaveFight();
  Click(kRuinLord + "Attack");
  ExpectTip("你已经负伤");
}

TEST_F(Events, TheContestShowsCampsRankingAndLog) {
  PlayVeteran();
  Enter("FengYunZB");
  Look("fengyun-new");
  Click(kContest + "RankIndex");
  ExpectTip("当前没有参赛选手");
  Click(kContest + "BattleMore");
  ExpectTip("暂无战况");

  Store(kContestRecord, Field(60));
  // The first press signs up. The second finds the player already entered and names the camp
  // instead, so the ranking counts 60 + 1 = 61.
  Click(kContest + "Sign");
  Dismiss();
  Click(kContest + "Sign");
  ExpectTip("的一员");
  EXPECT_THAT(Text(kContest + "CurGroup"), HasSubstr("当前所在阵营为："));
  Click(kContest + "RankIndex");
  EXPECT_THAT(Text(kContest + "RankPanel/Title"), HasSubstr("已有 61 名玩家报名"));
  Click(kContest + "RankPanel/RankPanel/Viewport/Fly");
  Wait(3);
  Look("fengyun-ranking");
  Click(kContest + "RankPanel/RankPanel/ReturnPanel/Return");

  // Passes 18:00 with the panel left open, so the battle is decided without entering again.
  Wait(8 * kHour + 60);
  Dismiss();
  Click(kContest + "GetReward");
  Look("fengyun-rewards");
  Click(kContest + "GetReward");
  Click(kContest + "Head/Image_1");
  ExpectTip("战斗结束时生命值：");
  Click(kContest + "BattleMore");
  Look("fengyun-log");
  Click(kContest + "RankPanel/RankPanel/Viewport/Down");
  Look("fengyun-log-end");
  Click(kContest + "RankPanel/RankPanel/ReturnPanel/Return");

  auto record = Stored<FengYun>(kContestRecord);
  // Only the list of fighters is replaced. The result of the battle stays in the record, and the
  // next sign-up can still pay honour for it.
  record.player = Field(9).player;
  Store(kContestRecord, record);
  Click(kContest + "Sign");
  ExpectTip("荣誉值");
  Wait(3);
  Look("fengyun");
}

TEST_F(Events, ALoneEveningSignUpStillGetsItsBattle) {
  options.time += 10 * kHour;
  PlayVeteran();
  // Restarts the game after some hours away and enters the contest before reading the record, so
  // that anything the visit itself sets off is included.
  const auto visit = [&](int hoursAway) {
    Restart(hoursAway * kHour);
    ClearScreen();
    OpenMenu();
    Enter("FengYunZB");
    return Stored<FengYun>(kContestRecord);
  };
  Enter("FengYunZB");
  Click(kContest + "Sign");
  // The sign-up is made at 20:00, after that day's battle hour. The visits fall at 21:00, at 09:00
  // and at 19:00 on the next day, and only the last may find a battle. Until then the sign-up has
  // to stand, which the second press of Sign confirms by naming the camp.
  EXPECT_EQ(visit(1).lv, 1);
  EXPECT_FALSE(visit(12).reset);
  Click(kContest + "Sign");
  ExpectTip("的一员");
  const FengYun fought = visit(10);
  EXPECT_EQ(fought.upCount, 1);
  EXPECT_EQ(fought.win, Player().ff.sign);
}

TEST_F(Events, HostileRecordsAreShownAndEntered) {
  options.time += 4 * kDay;
  PlayVeteran();
  const std::string nick = "<size=900>\n\n" + std::string(5000, 'i');
  NiHongBOSS island;
  WorldBOSS2 world;
  PoMieBOSS poMie{.lv = -kMostInt, .hp = -kMostInt64};
  FengYun contest{
      .lv = kMostInt, .first = {.nick = nick, .icon = "../x"}, .log = {std::string(3'000'000, '<')}};
  // A third of the entries carry the player's own id, so the lookup of one's own entry meets
  // hundreds of duplicates.
  for (int i = 0; i < 2000; ++i) {
    const int sign = i % 2 == 0 ? 1 : -1;
    const int id = i % 3 == 0 ? RoleId() : 5;
    // The shift runs from 0 to 19 and the signs alternate. After twenty entries a running sum is
    // at about two thirds of the int64 maximum, and the next adds the full maximum again, so plain
    // addition would overflow.
    island.player.push_back({.id = id, .Whit = sign * (kMostInt64 >> i % 20)});
    world.player.push_back(
        {.id = id, .nick = nick, .server = -kMostInt, .Whit = sign * (kMostInt64 >> i % 20)});
    poMie.player.push_back({.id = id, .score = sign * kMostInt, .Whit = sign * kMostInt64});
    // The camps run from -1 to 3, though only 1 and 2 occur in Field.
    contest.player.push_back(
        {.id = 5, .ce = sign * kMostInt, .nick = nick, .kill = kMostInt, .sign = i % 5 - 1});
  }
  Store(kIslandRecord, island);
  Store(kWorldRecord, world);
  Store(PoMieRecord(), poMie);
  Store(kContestRecord, contest);

  Enter("TheWorld");
  Click(kWorld + "Rank");
  EXPECT_THAT(Text(kWorld + "RankBG/RankPanel/Viewport/Content"), Not(HasSubstr("<size")));
  Look("hostile-ranking");
  Click(kWorld + "RankBG/RankPanel/ReturnPanel/Return");
  for (const std::string& panel : {kWorld, kIsland}) {
    // The world boss panel is still open from the ranking, so only the island has to be entered.
    if (panel == kIsland) Enter("JapanCopy");
    Click(panel + "Attack");
    ExpectTip("战斗结束");
    LeaveFight();
  }
  Enter("PoMie");
  EXPECT_EQ(Text(kPoMie + "TitleC"), "第1阶段：兽潮来袭");
  Sweep(0);
  Click(kPoMie + "Return");

  Enter("FengYunZB");
  Click(kContest + "BattleMore");
  Click(kContest + "RankPanel/RankPanel/Viewport/Fly");
  Click(kContest + "RankPanel/RankPanel/ReturnPanel/Return");
  Click(kContest + "Sign");
  Dismiss();
  Look("hostile-contest");
  Restart(9 * kHour);
  ClearScreen();
  OpenMenu();
  Enter("FengYunZB");
  // All 2000 stored fighters share id 5 and still count one by one; with the player that makes
  // 2001.
  EXPECT_EQ(Stored<FengYun>(kContestRecord).upCount, 2001);
}

TEST_F(Events, UnreadableRecordsOpenNothing) {
  PlayVeteran();
  const auto answerWith = [&](const std::string& field) {
    PGData reply;
    reply.time = game().UnixTime();
    reply.roleInfo.playerData1 = field;
    Answer("login", {.body = ToJson(reply)});
  };
  // The second field is packed by CompressString1 but holds an array that is cut short, so it
  // fails as JSON. Neither field may raise a tip, and the PoMie buttons must still take clicks.
  for (const std::string& field : {std::string("H4sIAAAA!!"), EncryptionCode::CompressString1("[1,")}) {
    answerWith(field);
    Enter("TheWorld");
    Enter("FengYunZB");
    Enter("PoMie");
    Click(kPoMie + "Box");
    Click(kPoMie + "Return");
    EXPECT_THAT(Tips(), IsEmpty());
  }
  answerWith("no blob");
  Enter("TheWorld");
  ExpectTip("世界BOSS系统异常");
}

}  // namespace
}  // namespace stillpeak
