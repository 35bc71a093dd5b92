/*
 * Plays the realm panel from the first breakthrough up to the NiTian aspect. After realm 4 the
 * path forks: enlightenment first, or levels first with the enlightenment steps made up later.
 * Both ways must meet at the same attack factor, 1.25. Other tests leave, close or dismiss
 * something halfway and check that nothing is lost or half applied. Requirements are set up
 * directly, but the steps themselves are taken with the panel's buttons.
 */
#include "core/item_ids.hpp"
#include "core/levels.hpp"
#include "core/load_config.hpp"
#include "shell/ui_manager.hpp"
#include "support/journey.hpp"

namespace stillpeak {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::string kPanel = "Other/JingJiePanel/";
// Long enough for a level rush to run to its end, after which its result can be checked.
constexpr double kRushSeconds = 6;

class RealmJourney : public Journey {
 protected:
  // A character of this level that has passed the realms up to `realm` on the enlighten-first path.
  void PlayInRealm(int level, int realm, const Edit& edit = {}) {
    Play(level, [&](PlayerCopy& player, Bag& bag) {
      player.jatt = {};
      // Realm 1 is the start, so passing begins with 2 and the loop does nothing for `realm` 1.
      // The caller's edit comes afterwards and can build on the realms passed.
      for (int id = 2; id <= realm; ++id) player.AddJJLV(id);
      if (edit) edit(player, bag);
    });
    OpenPanel();
  }

  void OpenPanel() {
    Click("DownFunction/Other");
    Click("Other/TopFunction/JingJie");
    Dismiss();
  }

  void Press(const std::string& button) { Click(kPanel + button); }

  void ReachLevel(int level) {
    Run([&] {
      while (Player().lv < level) RaiseLevel(Player(), Tables());
      Player().exp = 0;
    });
  }

  void BreakThroughTo(int realm) {
    // HasFailure ends the loop when a breakthrough is refused. Otherwise the realm would never
    // rise and the test would run forever.
    while (Player().jatt.jjLv < realm && !HasFailure()) {
      Press("TuPo");
      ExpectTip("突破成功");
    }
  }

  // The demon is a copy of the character as it was when challenged, so it falls to later growth.
  void BeatHeartDemon() {
    Press("TuPo");
    Accept("心魔会复制你现在的属性");
    ExpectTip("成神之路");
    // Added only after the challenge, so the demon's copy lacks it, and taken off again after the
    // fight so that it does not end up in the saved character.
    Run([] { Player().signAttack += 5'000'000; });
    Click("DownFunction/Fight");
    Click("Fight/TopFunction/MiJing");
    Click("Fight/MiJingPanel/XinMoBattle/Battle");
    Wait(5);
    Dismiss();
    Run([] { Player().signAttack -= 5'000'000; });
    OpenPanel();
    Press("TuPo");
    Sure();
    ExpectTip("恭喜你战胜了心魔");
  }

  void ClimbFromInnerBreathToNiTian() {
    ReachLevel(400);
    BreakThroughTo(19);
    BeatHeartDemon();
    EXPECT_EQ(Player().ss.shenLongBaiWei, 1);

    Press("TuPo");
    Look("realm_aspect_offer");
    Press("ShunTianButton");
    Accept("顺天神相");
    Wait(kRushSeconds);
    ExpectTip("恭喜你升到神相5阶");
    // The rush counts its levels here: 51 on top of the 400 reached before give the 451 checked
    // next.
    EXPECT_EQ(Player().jatt.jjexp2, 51);
    EXPECT_GE(Player().lv, 451);

    Press("TitleList/ShenXiang");
    Look("realm_shuntian");
    Press("ChengShenShow/NiTian");
    ExpectTip("不可违逆大道");
    // The same button was refused just before. Level 500 and one token let it pass, and the token
    // must be gone after the restart.
    ReachLevel(500);
    Run([] { Stock(LiveBag(), item_id::kGodAspectToken, 1); });
    Press("ChengShenShow/NiTian");
    ExpectTip("恭喜你成为逆天神相");
    Look("realm_nitian");
    Press("ChengShenShow/Return");

    Restart();
    ClearScreen();
    OpenPanel();
    EXPECT_EQ(LiveBag().CountOf(item_id::kGodAspectToken), 0);
    EXPECT_EQ(Text(kPanel + "TitleList/ShenXiang"), "逆天神相");
  }

  // The attack of a bare character with nothing but its realm: 20 of its own and 20 of the pet, times the
  // realm's factor.
  float BareAttack() {
    // A fresh character takes over only the level and the realm data, so equipment, wings or
    // points of the player in play cannot blur the factor.
    PlayerCopy bare;
    bare.lv = Player().lv;
    bare.jatt = Player().jatt;
    bare.loger.modelLv3 = {};
    Run([&] { bare.UpdateATT(); });
    return bare.attackAtt;
  }
};

TEST_F(RealmJourney, TheEnlightenFirstPathLeadsToNiTian) {
  // One short of the 170 that the path costs. The step that asks for 30 finds 29, is refused, and
  // passes once a single item is added.
  PlayInRealm(40, 1, [](PlayerCopy&, Bag& bag) { Stock(bag, item_id::kRealmStepItem, 169); });
  const int points = Player().canSignPoint;
  Look("realm");
  Press("TuPo");
  ExpectTip("突破成功！获得30可分配属性点\n当前境界为<color=red>锻骨境</color>");
  EXPECT_EQ(Player().canSignPoint, points + 30);
  Press("TuPo");
  ExpectTip("玩家等级需要达到100才可以突破");

  ReachLevel(300);
  BreakThroughTo(4);
  Look("realm_crossroads");
  // At the crossroads the plain breakthrough button gives way to the two paths.
  EXPECT_FALSE(Shown(kPanel + "TuPo"));
  Press("WuShen/Return_01");
  Accept("先悟神再升级");
  for (int realm = 6; realm <= 13; ++realm) {
    Press("WuShenShow/TuPoNeiLi");
    ExpectTip("突破成功，属性点增加200");
    if (realm == 9) Look("realm_pillars");
  }
  Press("WuShenShow/TuPoNeiLi");
  ExpectTip("*30可在KB商店购买");
  Run([] { Stock(LiveBag(), item_id::kRealmStepItem, 1); });
  Press("WuShenShow/TuPoNeiLi");
  ExpectTip("获得5%最终伤害加成");
  Press("WuShenShow/TuPoNeiLi");
  ExpectTip("内气境·本相</color>\n获得5%防御加成");
  EXPECT_THAT(Player().jatt.jjList, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 65000));
  // 30, 100 and 200 for realms 2 to 4, then 200 for each of the nine realms 5 to 13, and 200 for
  // realm 15: 2330 in all.
  EXPECT_EQ(Player().jatt.jjsignPoint, 30 + 100 + 200 + 9 * 200 + 200);
  EXPECT_FLOAT_EQ(BareAttack(), 40 * 1.15f);

  Press("TitleList/WuShenJingJie");
  Wait(2.5);
  Look("realm_enlightened");
  Press("WuShenShow/TuPoNeiLi");
  ClimbFromInnerBreathToNiTian();
  EXPECT_FLOAT_EQ(BareAttack(), 40 * 1.25f);
  Look("realm_high");
}

TEST_F(RealmJourney, TheLevelFirstPathLeadsToNiTianAndItsPenaltyEndsWithTheLateSteps) {
  // The nine late steps cost exactly these 170, so the count must be 0 after the last one.
  PlayInRealm(200, 4, [](PlayerCopy&, Bag& bag) { Stock(bag, item_id::kHighRealmStepItem, 170); });
  Press("WuShen/Return_02");
  Accept("先升级再悟神");
  // Accepting has closed the dialog, so there is nothing left to confirm and no second rush can be
  // started.
  EXPECT_THROW(Sure(), DriverError);
  Wait(kRushSeconds);
  ExpectTip("恭喜你升到内气境");
  EXPECT_THAT(Player().jatt.jjList, ElementsAre(2, 3, 4, 15));
  EXPECT_EQ(Player().jatt.jjexp, 101);
  EXPECT_EQ(Player().jatt.jjsignPoint, 200);
  EXPECT_TRUE(Player().wsbuff);
  // 42 with the enlightenment still to be made up. The last late step lifts it to 46, the same as
  // on the other path.
  EXPECT_FLOAT_EQ(BareAttack(), 40 * 1.05f);

  Press("TitleList/WuShenJingJie");
  Look("realm_late");
  Press("WuShenShow/Return");
  Press("TitleList/WuShenJingJie");
  for (int step = 0; step < 9; ++step) {
    Press("WuShenShow/TuPoNeiLi_01");
    ExpectTip("需要达到10神内力境");
  }
  EXPECT_EQ(Player().jatt.jjList.back(), kLateEnlightenmentDone);
  EXPECT_EQ(LiveBag().CountOf(item_id::kHighRealmStepItem), 0);
  EXPECT_EQ(Text(kPanel + "TitleList/WuShenJingJie"), "神我合一");
  EXPECT_FLOAT_EQ(BareAttack(), 40 * 1.15f);

  ClimbFromInnerBreathToNiTian();
  EXPECT_FLOAT_EQ(BareAttack(), 40 * 1.25f);
}

TEST_F(RealmJourney, ALateStepWithTooFewPillsSpendsNothingAndGivesTheWaysBack) {
  PlayInRealm(200, 4, [](PlayerCopy& player, Bag& bag) {
    player.AddJJLV(15);
    Stock(bag, item_id::kHighRealmStepItem, 1);
  });
  Press("TitleList/WuShenJingJie");
  // While the enlightenment page is open the panel's own Return is hidden. A refused step has to
  // bring it back, or the player could not leave.
  EXPECT_FALSE(Shown(kPanel + "Return"));
  Press("WuShenShow/TuPoNeiLi_01");
  ExpectTip("数量不足，需要");
  for (const char* part : {"Return", "WuShenShow", "TitleList/WuShenJingJie"})
    EXPECT_TRUE(Shown(kPanel + part)) << part;
  Look("realm_late_short");
  EXPECT_THAT(Player().jatt.jjList, ElementsAre(2, 3, 4, 15));
  EXPECT_EQ(LiveBag().CountOf(item_id::kHighRealmStepItem), 1);
  Press("WuShenShow/Return");
  Press("Return");
  EXPECT_FALSE(Shown("Other/JingJiePanel"));
}

TEST_F(RealmJourney, ARushOutlastsItsPanelAndGivesSavingBack) {
  PlayInRealm(200, 4);
  Press("WuShen/Return_02");
  Sure();
  Wait(3.1);
  // Changes the page in the middle of the rush, which must carry on without its panel.
  Run([] { UIManager2::instance->SelectionDownFunction("Bag"); });
  Wait(kRushSeconds);
  EXPECT_THAT(Tips(), Not(Contains(HasSubstr("请不要退出游戏"))));
  Dismiss();

  // Changed only after the rush, so finding 77 after the restart shows that the game saves again.
  Run([] { Player().rongyu = 77; });
  Restart();
  EXPECT_EQ(Player().jatt.jjexp, 101);
  EXPECT_EQ(Player().rongyu, 77);
}

TEST_F(RealmJourney, ClosingTheGameInARushLeavesTheChoiceOpen) {
  PlayInRealm(400, 20);
  Press("TuPo");
  Press("ShunTianButton");
  Sure();
  // One second into the rush, well before its end. The restart must find neither the new realm nor
  // an aspect chosen.
  Wait(1);
  Restart();
  EXPECT_EQ(Player().jatt.jjLv, 20);
  EXPECT_EQ(Player().jatt.shenxiang, 0);
}

TEST_F(RealmJourney, ADismissedDuelCanBeOfferedAgain) {
  PlayInRealm(400, 19);
  Press("TuPo");
  Look("realm_duel");
  Dismiss();
  // Dismissing the offer leaves the panel without its button, and opening the panel again brings
  // it back.
  EXPECT_FALSE(Shown(kPanel + "TuPo"));
  OpenPanel();
  Press("TuPo");
  ExpectTip("心魔");
}

TEST_F(RealmJourney, ARealmBeyondTheTableShowsAsTheTop) {
  // Written directly, since no breakthrough leads this far. The panel must fall back to the last
  // realm's title and leave the stored number alone.
  PlayInRealm(400, 3, [](PlayerCopy& player, Bag&) { player.jatt.jjLv = 5000; });
  EXPECT_EQ(Text(kPanel + "JingJieTitle"), Tables().realms.back().title);
  EXPECT_EQ(Text(kPanel + "TuPo"), "已满级");
  Press("TuPo");
  EXPECT_EQ(Player().jatt.jjLv, 5000);
  Press("Return");
  EXPECT_TRUE(Shown("Other/DongFuPanel"));
}

}  // namespace
}  // namespace stillpeak
