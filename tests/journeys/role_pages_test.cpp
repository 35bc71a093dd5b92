// The pages of the Role tab: points, skills, posts, books, blessings and the membership.
#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "support/journey.hpp"

namespace stillpeak {
namespace {

using testing::HasSubstr;

class RoleJourney : public Journey {
 protected:
  // Goes through the Role button first, so it works from wherever the game stands. To change tabs
  // without that step, click the tab's path directly.
  void Open(const std::string& tab) {
    Click("DownFunction/Role");
    Click("Role/TopFunction/" + tab);
  }

  // No equipment, points or models: attack 40, defence 20 and 200 HP, half of each from the pet.
  void PlayBare(const Edit& edit) {
    // The models are cleared before `edit` runs, so an edit can still put some back.
    Play(1, [&](PlayerCopy& player, Bag& bag) {
      player.loger.modelLv3 = {};
      edit(player, bag);
    });
  }
};

TEST_F(RoleJourney, LockedTabsSayWhatOpensThem) {
  // Both values sit one below their limit: level 29 against the 30 that Avtive asks for, and
  // 5'000'500 against the 5'000'501 with which another test here opens Heart.
  Play(29, [](PlayerCopy& player, Bag&) { player.autoMapBattle = 5'000'500; });
  Open("Heart");
  ExpectTip("关卡1000级开放武学");
  Open("Avtive");
  ExpectTip("30级可参与活动");
  Open("ShenZhuang");
  ExpectTip("神级");
  // With the level met, the same tab refuses for its second condition, the aspect. A refused tab
  // leaves the page as it was, so the model is still shown.
  Run([] { Player().lv = 500; });
  Open("ShenZhuang");
  ExpectTip("逆天神相");
  EXPECT_TRUE(Shown("Model/LoadModel"));

  Open("Avtive");
  EXPECT_TRUE(Shown("Role/AvtivePanel") && !Shown("Model/LoadModel"));
  Run([] { Player().jatt.shenxiang = kNiTianAspect; });
  // Clicked directly and not through Open, so that the switch from one tab to the other itself has
  // to hide the old panel and bring the model back.
  Click("Role/TopFunction/ShenZhuang");
  EXPECT_TRUE(Shown("Role/ShenZhuangPanle") && Shown("Model/LoadModel") && !Shown("Role/AvtivePanel"));
  Look("role_outfit");
}

TEST_F(RoleJourney, PointsRaiseTheAttributes) {
  PlayBare([](PlayerCopy& player, Bag&) { player.canSignPoint = 10; });
  Click("DownFunction/Role");
  Click("Role/RolePanle/ChangePoint");
  Look("points");
  EXPECT_EQ(Text("Role/ChangePoint/HP/InputField"), "10");
  // Of 10 points, 5 go to attack and 3 to HP. "abc" counts as a single point, which leaves 1, so
  // the last request for 2 is refused and changes nothing.
  for (const auto& [row, typed] :
       {std::pair{"Attack", "5"}, {"HP", "3"}, {"Defence", "abc"}, {"Attack", "2"}}) {
    Type(fmt::format("Role/ChangePoint/{}/InputField", row), typed);
    Click(fmt::format("Role/ChangePoint/{}/Sure", row));
  }
  ExpectTip("当前可分配的点数为：1");
  EXPECT_EQ(Text("Role/ChangePoint/Tip"), "当前可分配属性点：1");
  // A point is worth 2 attack, 10 HP or 1 defence: 50, 230 and 21 in the end.
  EXPECT_FLOAT_EQ(Player().attackAtt, 40 + 5 * 2);
  EXPECT_FLOAT_EQ(Player().maxHpAtt, 200 + 3 * 10);
  EXPECT_FLOAT_EQ(Player().defenceAtt, 20 + 1);
  Click("Role/ChangePoint/Return");
  EXPECT_TRUE(Shown("Model/LoadModel"));
}

TEST_F(RoleJourney, SkillsAreOrderedStoredAndLevelled) {
  const std::string page = "Role/SkillPanel/";
  Play(100, [](PlayerCopy& player, Bag& bag) {
    player.skilllist = {
        {{item_id::kSwordArt, 12}, {item_id::kHeavensWrath, 3}, {item_id::kGrowingCourage, 1}}};
    Stock(bag, item_id::kHeavensWrathPage, 30);
  });
  Open("Skill");
  Click(page + "SkillGroup/Button_00");
  Look("skill_order");
  // Putting the second skill into the first slot moves Sword Art to the second. Three skills are
  // known, so the last two of the five slots hold the basic attack.
  Click(page + "SelectSkill/SkillGroup/Button_01");
  Click(page + "SkillGroup/Button_07/Save");
  EXPECT_EQ(Text(page + "SkillGroup/Button_07/SkillIntroduced"),
            "<color=red>天罚</color>><color=green>剑法</color>><color=blue>越战</color>>普攻>普攻");
  Wait(3);
  Look("skills");

  // Level 3 to 4 uses up all 30 pages, so the second press finds 0 of the 40 it needs and the
  // skill stays at level 4.
  Click(page + "Introduce/Upgrade");
  Click(page + "Introduce/Upgrade");
  ExpectTip("*0/40");
  Click(page + "SkillGroup/Button_07/View");
  ExpectTip("BOSS当前的技能顺序为：\nLv.4<color=red>+0</color>天罚\n");
  // The fifth slot holds the basic attack. Closing the selection keeps that slot chosen, so
  // Upgrade applies to it.
  Click(page + "SkillGroup/Button_04");
  Click(page + "SelectSkill/Close");
  Click(page + "Introduce/Upgrade");
  ExpectTip("普通攻击不能升级");
}

TEST_F(RoleJourney, PrestigeEarnsOnePostAPressAndIsKept) {
  PlayBare([](PlayerCopy& player, Bag&) {
    player.killdog = 1;
    // One below the figure in the table's third row: two presses succeed, one post each, and the
    // third is refused.
    player.killoff = Tables().joblist[2].Int(3) - 1;
  });
  Open("Job");
  for (int press = 0; press < 2; ++press) {
    Click("Role/JobPanel/Upgrade");
    ExpectTip("升级成功");
  }
  Look("post");
  Click("Role/JobPanel/Upgrade");
  ExpectTip("你的威望不足");
  EXPECT_EQ(Text("TopUI/Title"), "正九品 主簿");
  EXPECT_EQ(Text("Role/JobPanel/Left/Text"), "当前官职：正九品\n攻击+4.00%\n防御+4.00%\n生命+4.00%");
  EXPECT_FLOAT_EQ(Player().maxHpAtt, 200 * 1.04f);

  // Far beyond the last post, so the page has to report the top and not look for a next row.
  Run([] { Player().jobQuality = 9999; });
  Open("Job");
  EXPECT_EQ(Text("Role/JobPanel/Right/Text"), "已满级");
  Click("Role/JobPanel/Upgrade");
  ExpectTip("已满级");
}

TEST_F(RoleJourney, BooksTakeFragmentsUpToTheirTop) {
  PlayBare([](PlayerCopy& player, Bag& bag) {
    player.autoMapBattle = 5'000'501;
    player.heart[9] = 300;
    // Exactly the price that BOOK9 quotes, so the first press on it gets past the price check and
    // is stopped by the top, taking nothing.
    Stock(bag, item_id::kManualFragment, 108'000);
  });
  Open("Heart");
  Look("books");
  Click("Role/HeartPanel/BOOK9/Button");
  ExpectTip("该秘籍已经升到满级");
  Click("Role/HeartPanel/BOOK0/Button");
  Click("Role/HeartPanel/BOOK0/Button");
  EXPECT_EQ(Text("Role/HeartPanel/BOOK0"), "移花接木Lv.2  力量+1800");
  // The price is checked before the top. Two levels of BOOK0 cost 6050, so the same full book now
  // complains about 101950 of 108000 fragments.
  Click("Role/HeartPanel/BOOK9/Button");
  ExpectTip("不足，无法升级101950/108000");
  Click("DownFunction/Role");
  // The 1800 strength of the book counts twice as attack, which gives 3640.
  EXPECT_FLOAT_EQ(Player().attackAtt, 40 + 1800 * 2);
}

TEST_F(RoleJourney, TheBlessingPageSignsInAndSwitchesTheHangUpPrivilege) {
  const std::string page = "Role/ZhuFuPanel/";
  Play(100, [](PlayerCopy& player, Bag&) {
    player.loger.goldCard = player.loger.GemCard = player.loger.MaxCard = 9;
  });
  Open("ZhuFu");
  Look("blessings");
  EXPECT_THAT(Text(page + "Introduce/Text"), HasSubstr("活动经验加成：100%【新区福利】"));

  Wait(200);
  Click(page + "HangVip");
  Accept("是否要关闭自动挂机权限");
  // Clears the message that follows the switch, so that the next press reaches the page.
  Dismiss();
  EXPECT_EQ(Text(page + "HangVip"), "当前挂机特权：关");

  EXPECT_EQ(Text(page + "Sign/Text"), "可签到");
  Click(page + "Sign");
  Dismiss();
  EXPECT_EQ(Text(page + "Sign/Text"), "已签到");
}

TEST_F(RoleJourney, StackedConfirmationsBuyOneVipLevel) {
  const std::string upgrade = "Role/ZhuFuPanel/VIPPanel/Upgrade";
  // Enough for the first level at 1'000'000 and, exactly, for the second at 5'000'000. A stale
  // second confirmation is therefore not stopped by a lack of money.
  PlayBare([](PlayerCopy& player, Bag&) { player.lingshi = 6'000'000; });
  Open("ZhuFu");
  Click("Role/ZhuFuPanel/VIP");
  Click(upgrade);
  // Presses the button itself while the first question is still open, which puts a second question
  // for the same level on the screen.
  Run([&] { At(upgrade).Click(); });
  Accept("是否花费1000000K币升级vip");
  Accept("升级成功，消耗K币*1000000");
  // This question was asked for a level that has since been bought, so accepting it must neither
  // charge nor raise anything.
  Accept("是否花费1000000K币升级vip");
  Dismiss();
  EXPECT_EQ(Player().vip, 1);
  EXPECT_EQ(Player().lingshi, 5'000'000);
  EXPECT_FLOAT_EQ(Player().maxHpAtt, 200 * 1.01f);
  Look("vip");

  Click(upgrade);
  // The question opened with exactly enough money. Taking one coin away before the answer shows
  // that the balance is checked again on confirmation.
  Run([] { Player().AddLingshi(-1); });
  Sure();
  ExpectTip("K币不足，升级下一级vip需要K币5000000");
  EXPECT_EQ(Player().vip, 1);
  Click("Role/ZhuFuPanel/VIPPanel/Return");
  EXPECT_THAT(Text("Role/ZhuFuPanel/Introduce/Text"), HasSubstr("装备掉落：5.25%"));
}

}  // namespace
}  // namespace stillpeak
