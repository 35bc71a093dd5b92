/*
 * Drives the activity hub of the Role tab and the achievement pages from fixed calendar dates,
 * because what the hub offers and what it has already paid depend on the day. A test starts the
 * game through PlayFrom or Play, presses nodes by path, and checks tips, texts, item counts and
 * the player record. ComeBack restarts with the clock moved and reopens the hub, so later checks
 * read what was saved. Stacked presses go through PressBehindDialog to show that a second purchase
 * or claim is refused.
 */
#include "core/date_time.hpp"
#include "core/item_ids.hpp"
#include "inventory/items.hpp"
#include "net/login_role.hpp"
#include "support/journey.hpp"

namespace stillpeak {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Activities : public Journey {
 protected:
  static std::string Hub(const std::string& path) { return "Role/AvtivePanel/" + path; }
  static std::string Achievements(const std::string& path) { return "Other/ChengJiuPanel/" + path; }

  // The clock goes into options before Play, since the game starts inside that call. The hub is
  // left open, so tests can call Press at once.
  void PlayFrom(DateTime start, int level, const Edit& edit = {}) {
    options.time = start.ToUnix();
    Play(level, edit);
    OpenHub();
  }
  // Days count from the current game day, not from the start of the test, and may be negative to
  // turn the clock back. After 8 March, ComeBack(1) and then ComeBack(-1) land on the 9th and on
  // the 8th again.
  void ComeBack(int days) {
    Restart(days * kDay);
    ClearScreen();
    OpenHub();
  }
  void OpenHub() {
    Click("DownFunction/Role");
    Click("Role/TopFunction/Avtive");
  }
  void Press(const std::string& path) { Click(Hub(path)); }
  // Presses a button that a dialog covers, as a second finger could.
  void PressBehindDialog(const std::string& path) {
    Run([&] { At(Hub(path)).Click(); });
  }
  void SignIn() {
    Click("TopUI/Setting");
    Click("SettingPanel/Sign");
    ExpectTip("签到成功");
    Click("SettingPanel/Close");
  }
  // Adds the difference to the balance, so the result is exactly `coins` whatever the character
  // started with; the difference may be negative.
  void SetCoins(std::int64_t coins) {
    Run([coins] { Player().AddLingshi(coins - Player().lingshi); });
  }
  // The wait lets passing tips leave the screen, so that they are not part of the look.
  void LookPastToasts(const std::string& name) {
    Wait(2.1);
    Look(name);
  }
};

TEST_F(Activities, TheHubListsTheDaysActivitiesBehindTheirGates) {
  PlayFrom(DateTime(2025, 12, 22, 10), 500);
  EXPECT_FALSE(Shown(Hub("YunYouShop")));
  EXPECT_EQ(Text(Hub("ZhanLiFeiSheng/Text")), "战力飞升下次开启时间【1月1日-3日】");
  LookPastToasts("hub");

  // The character is level 500, so the first two doors refuse by level, while the third refuses
  // only because the day's sign-in is missing.
  const std::pair<const char*, const char*> kRefusals[] = {{"ZhuLingGift", "600级才可参与此活动"},
                                                           {"LeiJiXiaoFei", "9999级才可参与此活动"},
                                                           {"ZhanLiFeiSheng", "签到后可参与此活动"}};
  for (const auto& [door, refusal] : kRefusals) {
    Press(door);
    ExpectTip(refusal);
  }
  SignIn();
  // Signing in only moves this door on to its next refusal; it still does not open.
  Press("ZhanLiFeiSheng");
  ExpectTip("新版本更新后再签到一次可参与此活动");

  // The notice held by LoginRole can shut one activity while the game runs; the door then answers
  // with a tip and its panel stays hidden.
  Run([] { LoginRole::instance->notice->openZhanling = false; });
  Press("ZhanLing");
  ExpectTip("该活动正在维护中");
  EXPECT_FALSE(Shown(Hub("ZhanLingPanel")));

  Press("CaiShenDao");
  LookPastToasts("closed-activity");
  Press("CaiShenDaoPanel/Return");
  Press("ShenZhuangGift");
  EXPECT_TRUE(Shown(Hub("ShenZhuangPanel")));
  // Opening the hub again has to close a panel that was left open, here the one without a press on
  // Return.
  OpenHub();
  EXPECT_FALSE(Shown(Hub("ShenZhuangPanel")));

  ComeBack(1);
  EXPECT_FALSE(Shown(Hub("StrongGift")));
  LookPastToasts("hub-plain-day");
}

// Tiers are named in units of ten thousand coins: LV3000 takes 30,000,000, which leaves
// 170,000,000 of the 200,000,000.
TEST_F(Activities, TheFundRunsOneTierAtATimeAndPaysOnceADay) {
  PlayFrom(DateTime(2025, 12, 30, 10), 100);
  SetCoins(200'000'000);
  Press("YuanBaoTouZi");
  Press("YuanBaoTouZiPanel/LV50000");
  LookPastToasts("fund");
  Press("YuanBaoTouZiPanel/Help");
  Look("fund-schedule");
  Click("OtherPanel/TouZiHelp/Close");

  Press("YuanBaoTouZiPanel/LV3000");
  Press("YuanBaoTouZiPanel/Sure");
  // A second offer is opened over the first. Accepting one invests; the other still names the 3000
  // tier after LV10000 is pressed and is refused, so the stake is taken once.
  PressBehindDialog("YuanBaoTouZiPanel/Sure");
  Accept("投入3000万KB");
  Accept("投资成功");
  PressBehindDialog("YuanBaoTouZiPanel/LV10000");
  Accept("投入3000万KB");
  ExpectTip("同一时间只能投资一种基金");
  EXPECT_EQ(Player().lingshi, 170'000'000);

  // The visits fall on 30 December, 31 December, 1 January and 31 December again. The first three
  // pay, across the turn of the year, and the last is refused because that day was already paid.
  for (const int daysAway : {0, 1, 1, -1}) {
    ComeBack(daysAway);
    Press("YuanBaoTouZi");
    EXPECT_EQ(Text(Hub("YuanBaoTouZiPanel/Sure/Text")), "领取分成");
    Press("YuanBaoTouZiPanel/Sure");
    ExpectTip(daysAway < 0 ? "今天已经领取过分成了" : "获得初级投资第");
  }
  EXPECT_EQ(Player().loger.touzi.getALL, 11'000'000);
  LookPastToasts("fund-running");
}

// The character meets the 30 tier of the first pack but not its 40 tier, and has one outfit piece
// at 8 and one item with zhuling 15, so both a refusal and a payment can be seen.
TEST_F(Activities, GiftPacksPayOnceAPeriod) {
  PlayFrom(DateTime(2025, 3, 8, 10), 600, [](PlayerCopy& player, Bag&) {
    player.strongList.fill(30);
    player.shenZhuang[0].lv = 8;
    player.equipList[0].zhuling = 15;
  });
  Press("StrongGift");
  LookPastToasts("gift-pack");
  Press("StrongPanel/Item_2");
  ExpectTip("强化等级全部>=40才可领取");
  Press("StrongPanel/Item_1");
  // The row is pressed twice in a row; the second press must find the claim recorded, which the
  // single stone below confirms.
  PressBehindDialog("StrongPanel/Item_1");
  ExpectTip("已经领取过");
  EXPECT_EQ(Held(item_id::kSuperStone), 1);
  Press("StrongPanel/Return");

  Press("ShenZhuangGift");
  Look("gift-pack-outfit");
  for (int row = 0; row < 7; ++row) Press(fmt::format("ShenZhuangPanel/Item_{}", row));
  EXPECT_EQ(Held(item_id::kOutfitShard), 3900);
  LookPastToasts("gift-pack-empty");
  Press("ShenZhuangPanel/Return");
  Press("ZhuLingGift");
  Press("ZhuLingPanel/Item_2");
  // A claim is stored as the date, a tag and the threshold reached. The month is written without
  // padding and the day with it, so 8 March gives 2025-3-08.
  EXPECT_THAT(Player().loger.newActivelist, testing::IsSupersetOf({"2025-3-08qh-30", "2025-3-08zl-15"}));

  ComeBack(1);
  Press("ZhanLing");
  Press("ZhanLingPanel/Item_2");
  // The count is the sum of two payments, one from the ZhuLing pack on the 8th and one from the
  // battle pass on the 9th.
  EXPECT_EQ(Held(item_id::kZhuLingStone), 7 + 3);
  LookPastToasts("battle-pass");

  // Back on 8 March the records of that day count again: the shared reward is hidden and the
  // outfit pack has nothing left to give.
  ComeBack(-1);
  Press("ZhanLing");
  EXPECT_FALSE(Shown(Hub("ZhanLingPanel/Item_2"))) << "the ZhuLing pack paid it in this period";
  Press("ZhanLingPanel/Return");
  Press("ShenZhuangGift");
  ExpectTip("已经领取完所有奖励");
}

TEST_F(Activities, TheMerchantLooksAgainBeforeHeSells) {
  PlayFrom(DateTime(2025, 3, 2, 10), 100);
  SetCoins(10'000'000);
  Press("YunYouShop");
  ExpectTip("走过路过不要错过");
  LookPastToasts("merchant");
  // Three offers are open before any is accepted, and the newest is answered first. The first
  // 20000 feathers use up all 10,000,000 coins, the repeat hits the limit of one, and the offer of
  // 3000 then fails for lack of money. Each check is thus made on accepting, not on opening the
  // offer.
  Press("YunYouShopPanel/Item_1");
  PressBehindDialog("YunYouShopPanel/Item_0");
  PressBehindDialog("YunYouShopPanel/Item_0");
  for (const char* dialog : {"*20000", "*20000", "只能购买一次", "*3000", "货币不足"}) Accept(dialog);
  EXPECT_EQ(Player().lingshi, 0);
  EXPECT_EQ(Held(item_id::kFeather), 20'000);
  EXPECT_EQ(Held(item_id::kHiddenWeaponMaterial), 0);

  ComeBack(1);
  Press("YunYouShop");
  EXPECT_FALSE(Shown(Hub("YunYouShopPanel/Item_0")));

  // On 16 March the shop has nine rows to sell again, and 90,000,000 coins pay for exactly nine at
  // 10,000,000 each.
  ComeBack(13);
  SetCoins(90'000'000);
  Press("YunYouShop");
  Dismiss();
  for (int row = 0; row < 9; ++row) {
    Press(fmt::format("YunYouShopPanel/Item_{}", row));
    Accept("是否要花费1000万KB");
  }
  EXPECT_EQ(Held(item_id::kMidAutumnBox), 15);
  LookPastToasts("merchant-sold-out");
  Press("YunYouShopPanel/Return");
  Press("YunYouShop");
  EXPECT_THAT(Tips(), ElementsAre(HasSubstr("走过路过"), "已经购买完所有商品"));
}

TEST_F(Activities, SignInGiftsAreGivenOnceEach) {
  // The list holds 239 sign-ins, one short of the gift, so a single SignIn turns the refusal into
  // a payment.
  PlayFrom(DateTime(2025, 3, 10, 10), 500,
           [](PlayerCopy& player, Bag&) { player.signlist.assign(239, "2024/01/01"); });
  Press("FriendGift");
  Press("FriendGiftPanel/240/Sure");
  ExpectTip("需要签到天数达到<color=red>240</color>天");
  SignIn();
  Press("FriendGiftPanel/240/Sure");
  ExpectTip("恭喜你获得了签到240天奖励\n黄金月卡一张+钻石月卡一张");

  ComeBack(1);
  Press("FriendGift");
  LookPastToasts("sign-in-gifts");
  // The claimed row is still listed when the panel opens the next day; pressing it gives the
  // refusal and then hides it.
  Press("FriendGiftPanel/240/Sure");
  ExpectTip("你已经领取过该奖励");
  EXPECT_FALSE(Shown(Hub("FriendGiftPanel/240")));
  EXPECT_EQ(Held(item_id::kGoldMonthCard), 1);
  EXPECT_EQ(Held(item_id::kDiamondMonthCard), 1);
}

TEST_F(Activities, TheAscensionPaysForPowerGainedInItsWindow) {
  // 3 January is the last day of the window, so one day later the event has closed with its gains
  // fixed.
  PlayFrom(DateTime(2026, 1, 3, 10), 300);
  SignIn();
  const auto gainPower = [this](int atLeast) {
    Run([atLeast] {
      PlayerCopy& player = Player();
      // The goal is set once, before the loop, so a rising maxce does not push it away. Each round
      // adds an eighth to the three sign-in stats and recomputes the power. The division drops
      // fractions, so at least one stat must be 8 or more for the loop to advance.
      for (const std::int64_t goal = player.loger.maxce + atLeast; player.CE3 < goal; player.UpdateATT()) {
        for (int* points : {&player.signAttack, &player.signDefence, &player.signHP}) *points += *points / 8;
      }
    });
  };
  gainPower(600);
  const ZhanLiFeiSheng& race = Player().loger.zhanli;
  // Kept as a string because the restart below comes before the comparison; it records the gain as
  // it stood inside the window.
  const std::string gainText = fmt::format("活动期间新提升战力：{}", race.maxce - race.maxcelist.back());
  Press("ZhanLiFeiSheng");
  LookPastToasts("ascension");
  Press("ZhanLiFeiShengPanel/Button");
  ExpectLog("领取战力飞升200成功，获得白虎灵晶*500");
  EXPECT_THAT(Text(Hub("ZhanLiFeiShengPanel/Item_0/Text")), HasSubstr("<color=orange>500</color>战力"));

  ComeBack(1);
  SignIn();
  // This power comes after the window and must not change the text. The 500 step can still be
  // claimed, since the gain made in time covers it, which brings the crystals to 1000.
  gainPower(600);
  Press("ZhanLiFeiSheng");
  ExpectTip("活动已经结束，相关数据不再更新");
  EXPECT_EQ(Text(Hub("ZhanLiFeiShengPanel/Introduced/Text_1")), gainText);
  Press("ZhanLiFeiShengPanel/Button");
  EXPECT_EQ(Held(item_id::kTigerCrystal), 1000);

  // 15 January belongs to a new round: progress is back at 0/200 although the character kept its
  // power.
  ComeBack(11);
  SignIn();
  Press("ZhanLiFeiSheng");
  Press("ZhanLiFeiShengPanel/Button");
  ExpectTip("<color=red>0/200</color>");
  gainPower(100'001);
  // The 28 presses claim the whole round, 50,400 crystals in all; the press after them must add
  // nothing.
  for (int step = 0; step < 28; ++step) Press("ZhanLiFeiShengPanel/Button");
  ExpectTip("恭喜你领取完本轮所有奖励");
  Press("ZhanLiFeiShengPanel/Button");
  EXPECT_EQ(Held(item_id::kTigerCrystal), 1000 + 50'400);
  LookPastToasts("ascension-done");
}

TEST_F(Activities, AnAchievementGivesPillsAndAPictureOnce) {
  Play(400, [](PlayerCopy& player, Bag&) { player.vip = 8; });
  const auto open = [this](int category) {
    Click("DownFunction/Other");
    Click("Other/TopFunction/ChengJiu");
    Click(Achievements(fmt::format("Menu/Viewport/Content/SelectMonster{}", category)));
  };
  const auto slot = [](int index) {
    return Achievements(fmt::format("Child/Viewport/Content/SelectMonster_{}", index));
  };
  open(9);
  LookPastToasts("achievements-page");
  Click(slot(4) + "/Battle");
  ExpectTip("此成就未达成400/500");
  // Claimed rows keep their slots until the page is opened again, so claiming slot 3 does not move
  // slot 0.
  Click(slot(3) + "/Battle");
  Click(slot(0) + "/Battle");
  EXPECT_FALSE(Shown(slot(0)));

  Restart();
  ClearScreen();
  EXPECT_THAT(Player().loger.iconlist, testing::Contains("920"));
  EXPECT_THAT(Player().loger.sidelist, testing::Contains("905"));
  EXPECT_EQ(Held(item_id::kPotentialPill), 6);
  EXPECT_EQ(Player().loger.cjCount, 6);
  open(9);
  // After reopening, the list closes up and an unclaimed achievement stands in slot 0.
  EXPECT_THAT(Text(slot(0)), HasSubstr("角色达到200级  可获得<color=green>无双潜能丹</color>*2"));
  EXPECT_FALSE(Shown(slot(8)));

  // Category 6 comes last on purpose: the claims below act on the page that is still open.
  // Category 9 was looked at above.
  for (const int category : {0, 1, 2, 3, 4, 5, 7, 10, 11, 6}) {
    open(category);
    Look(fmt::format("achievements-{}", category));
  }
  for (int i = 0; i < 8; ++i) Click(slot(i) + "/Battle");
  open(6);
  ExpectTip("此页面的成就都已经领取完毕");
  LookPastToasts("achievements-done");
  Click(Achievements("Child/Return"));
  Look("achievements");
  Click(Achievements("Menu/Viewport/Content/Return"));
  EXPECT_TRUE(Shown("Other/DongFuPanel"));
}

}  // namespace
}  // namespace stillpeak
