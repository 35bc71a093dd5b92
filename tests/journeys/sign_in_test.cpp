/*
 * Follows the daily sign-in through the settings panel, with the game's clock set by the test. The
 * fixture starts on a chosen date, comes back some days later and measures what one press of the
 * button pays. Around this the tests check the calendar's edges, the consent asked of low levels,
 * the honour for a rank and the daily tasks, which a sign-in opens again. A refused press is told
 * from a paid one by its tip and by a difference of 0 coins.
 */
#include "core/date_time.hpp"
#include "core/item_ids.hpp"
#include "inventory/items.hpp"
#include "net/login_role.hpp"
#include "net/shared_record.hpp"
#include "shell/hello_bmob.hpp"
#include "support/journey.hpp"

namespace stillpeak {
namespace {

using testing::HasSubstr;

// What a faulty client could do; the operator's commands refuse such a text.
Task UploadAsRankList(std::string text) {
  // The text is a copy owned by the coroutine, so it lasts through the waits below after the
  // starting call has returned.
  const StorageAccount account{Storage::Rank, LoginRole::instance->AreaNumber()};
  const RequestStyle style;
  // The read comes first because the write has to present the token that it brings.
  const auto shared = co_await ReadSharedText(account, style);
  const bool stored = co_await WriteSharedText(account, shared.value().token, text, style);
  EXPECT_TRUE(stored);
}

// Keeps date arithmetic and panel paths in one place; characters below level 80 meet a warning
// first, which PressSign does not confirm.
class SignIn : public Journey {
 protected:
  void PlayFrom(DateTime start, int level, const Edit& edit = {}) {
    // Must be set before Play, which starts the game with these options.
    options.time = start.ToUnix();
    Play(level, edit);
  }
  void ComeBack(int days) {
    // Whole days, so the hour stays as it was. 0 restarts on the same date and -1 turns the clock
    // back.
    Restart(days * kDay);
    ClearScreen();
  }
  // Presses the settings panel's button and gives the K coins that this brought.
  std::int64_t PressSign(const std::string& answer) {
    Click("TopUI/Setting");
    // Read just before the press, so that only the sign-in's own coins are counted, whatever she
    // had.
    const std::int64_t before = Player().lingshi;
    Click("SettingPanel/Sign");
    const std::int64_t paid = Player().lingshi - before;
    ExpectTip(answer);
    Click("SettingPanel/Close");
    return paid;
  }
  void OpenTasks() {
    Click("DownFunction/Other");
    Click("Other/DongFuPanel/Shop/RiChang");
  }
  static std::string TaskRow(int index) {
    return fmt::format("Other/RiChangPanel/Viewport/Content/SelectMonster{}", index);
  }
};

TEST_F(SignIn, EachDayPaysOnceAcrossTheEndOfAMonthAndOfAYear) {
  PlayFrom(DateTime(2025, 11, 29, 10), 90, [](PlayerCopy& player, Bag&) { player.loger.goldCard = 2; });
  // daysAway counts from the visit before, not from the start: 30 days after 2025/12/01 is
  // 2025/12/31. The card set above adds 200,000 to the first two payments, and from the third on
  // the plain 100,000 is left.
  const struct {
    int daysAway;
    const char* day;
    int coins;
  } kVisits[] = {{0, "2025/11/29", 300'000},
                 {1, "2025/11/30", 300'000},
                 {1, "2025/12/01", 100'000},
                 {30, "2025/12/31", 100'000},
                 {1, "2026/01/01", 100'000}};
  for (const auto& visit : kVisits) {
    SCOPED_TRACE(visit.day);
    ComeBack(visit.daysAway);
    EXPECT_EQ(PressSign("签到成功"), visit.coins);
    EXPECT_EQ(PressSign("你已经签到过了"), 0);
    EXPECT_THAT(Player().signlist.back(), testing::StartsWith(visit.day));
  }
  EXPECT_EQ(Player().loger.zhanli.maxcelist.size(), 2u);
  // One stone for each of the five paid visits; the refused second presses brought none.
  EXPECT_EQ(Held(item_id::kStarlightStone), 5);

  // Back to 2025/12/31, which already has its entry although it is no longer the newest one.
  ComeBack(-1);
  EXPECT_EQ(PressSign("你已经签到过了"), 0) << "the clock stepped back";
  EXPECT_EQ(Player().SignInDays(), 5);
}

TEST_F(SignIn, MidnightReopensItWhileTheGameRuns) {
  PlayFrom(DateTime(2025, 12, 31, 23, 55), 80);
  Click("TopUI/Setting");
  EXPECT_EQ(Text("SettingPanel/Sign/Text"), "可签到");
  Click("SettingPanel/Sign");
  Look("sign-in");
  ExpectTip("签到成功，获得K币*100000其中签到100000");
  EXPECT_EQ(Text("SettingPanel/Sign/Text"), "已签到");
  Wait(2.1);
  Look("signed-in");
  Click("SettingPanel/Close");

  // From 23:55 this passes midnight without a restart, so the running game itself has to notice
  // the new day.
  Wait(20 * 60);
  ClearScreen();
  EXPECT_EQ(PressSign("签到成功"), 100'000);
}

TEST_F(SignIn, TheAutomaticOneWaitsForALowLevelsConsent) {
  Play(79, [](PlayerCopy& player, Bag&) { player.set.sign = true; });
  EXPECT_EQ(Player().SignInDays(), 0);

  Restart();
  EXPECT_THAT(Tips(), testing::Contains(HasSubstr("此提示只在80级以下会有")));
  // Pressed while the automatic sign-in still waits for its answer, so two confirmations are open
  // and both get accepted.
  Run([] { At("SettingPanel/Sign").Click(); });
  while (!Tips().empty()) Sure();
  EXPECT_EQ(Player().SignInDays(), 1) << "two stacked warnings";

  // From level 80 on no consent is asked: the next day signs in by itself, and a restart on that
  // same day only logs the refusal.
  Run([] { Grow(Player(), 80); });
  ComeBack(1);
  ExpectLog("-----自动签到完毕-----");
  ComeBack(0);
  ExpectLog("<color=purple>你已经签到过了</color>");
  EXPECT_EQ(Player().SignInDays(), 2);
}

TEST_F(SignIn, ItPaysTheRankHonourAndOutlastsABrokenRankList) {
  Play(300, [](PlayerCopy& player, Bag&) {
    player.lingshouLV = 10;
    player.signlist = {"2025/03/07", "2025/03/08", "2025/03/09"};
  });
  // Without the upload she would have no place in the rank list, and no honour for it.
  Run(SaveAndUpload);
  PressSign("签到成功");
  ExpectLog("当前<color=red>战力排行榜</color>为第1名，获得200荣誉值，其中月卡加成0%");
  EXPECT_EQ(Player().rongyu, 600);

  // An object without its list, a text cut off in the middle, and a list that is a number. Each
  // round moves on a day, or the press would be refused for another reason.
  for (const char* broken : {"{}", R"({"list":[)", R"({"list":7})"}) {
    SCOPED_TRACE(broken);
    ComeBack(1);
    Run([broken] { Root().Start(UploadAsRankList(broken)); });
    EXPECT_EQ(PressSign("签到成功"), 100'000);
  }
}

TEST_F(SignIn, TheNewYearGreetingTakesTheTipsTitle) {
  // The first day of the Chinese New Year of 2024.
  PlayFrom(DateTime(2024, 2, 10, 9), 80);
  Click("TopUI/Setting");
  Click("SettingPanel/Sign");
  EXPECT_THAT(HelloBmob2::instance->go.Find("Title").Text(), HasSubstr("新年"));
  Look("sign-in-greeting");
}

TEST_F(SignIn, ATaskPaysOnceBetweenTwoSignIns) {
  Play(120, [](PlayerCopy& player, Bag&) { player.lingshi = 10'000'000; });
  Click("Fight/Start");
  // Returns all the stones held, not the gain, so a second 1 means that the repeated fight brought
  // nothing.
  const auto quickFight = [this] {
    Click("Fight/Fighting/QuickFight");
    Accept("快速战斗");
    Dismiss();
    return Held(item_id::kStarlightStone);
  };
  EXPECT_EQ(quickFight(), 1);
  EXPECT_EQ(quickFight(), 1);
  PressSign("签到成功");
  EXPECT_EQ(quickFight(), 3) << "one more for the sign-in, one for the reopened task";
}

TEST_F(SignIn, TheDailyTasksLastUntilTheNextOne) {
  PlayFrom(DateTime(2025, 3, 13, 10), 120, [](PlayerCopy& player, Bag&) {
    player.loger.richang2.fuBen = false;
    player.loger.richang2.shiJie = false;
  });
  OpenTasks();
  EXPECT_TRUE(Shown(TaskRow(1) + "/Image"));
  EXPECT_FALSE(Shown(TaskRow(0) + "/Image"));
  // Row 4 is absent on this date and appears on the Friday that follows.
  EXPECT_FALSE(Shown(TaskRow(4))) << "it is Thursday";
  EXPECT_FALSE(Shown(TaskRow(8)));
  Click(TaskRow(7));
  ExpectTip("点击角色》祝福》签到");

  ComeBack(1);
  OpenTasks();
  EXPECT_TRUE(Shown(TaskRow(4) + "/Image"));
  Wait(2.1);
  Look("daily-tasks");
  PressSign("签到成功");
  // The task list stayed open behind the settings. The row loses its image at the sign-in, not at
  // the change of date, and without the list being opened again.
  EXPECT_TRUE(Shown(TaskRow(4)));
  EXPECT_FALSE(Shown(TaskRow(4) + "/Image"));
  Click("Other/RiChangPanel/Viewport/Content/Return");
  EXPECT_FALSE(Shown("Other/RiChangPanel"));
}

}  // namespace
}  // namespace stillpeak
