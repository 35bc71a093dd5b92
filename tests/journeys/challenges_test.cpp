/*
 * Plays the challenges behind the secret realm menu: their entry conditions, the tower, the zodiac
 * beasts and the heart demon. Tests reach a state either by fighting or by writing the player
 * record inside Run, then wait for a line of the battle log to know that a fight is over. Progress
 * is read from the player record, so a win counts only once it is stored there.
 */
#include "combat/other_battle.hpp"
#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "journeys/fight_journey.hpp"

namespace stillpeak {
namespace {

using testing::HasSubstr;

using ChallengeJourney = FightJourney;

TEST_F(ChallengeJourney, TheMenusDoorsCheckLevelThenSignIns) {
  Play(150);
  Click("Fight/TopFunction/MiJing");
  Look("realms");
  const auto expectRefusal = [&](const std::string& door, const std::string& tip) {
    Click("Fight/MiJingPanel/" + door + "/Battle");
    ExpectTip(tip);
  };
  expectRefusal("PoMie", "160级开启破灭之劫");
  expectRefusal("FengYunZB", "190级开放华山论剑");
  expectRefusal("TheWorld", "300级开放世界BOSS");
  expectRefusal("ChineseZoo", "550级开启十二神兽秘境");

  Run([] {
    // Level 300 passes the level checks, so the same doors now refuse by sign-ins; six is one
    // short of the seven that TheWorld asks for.
    Player().lv = 300;
    Player().signlist.assign(6, "2025/01/01");
  });
  expectRefusal("FengYunZB", "签到11天可以参与");
  expectRefusal("TheWorld", "签到7天可以参与");
  Click("Fight/MiJingPanel/FunctionButton/Return");
  EXPECT_FALSE(Shown("Fight/MiJingPanel"));
}

TEST_F(ChallengeJourney, TheTowerIsClimbedToTheFirstLossAndSweptOnceADay) {
  Play(200);
  Click("Fight/TopFunction/MiJing");
  Click("Fight/MiJingPanel/LingShouTa/Clear");
  ExpectTip("10层以上可扫荡");

  Click("Fight/MiJingPanel/LingShouTa/Battle");
  WaitForLine("挑战失败，战斗中止");
  Look("tower-lost");
  const int floors = Player().lingshouLV;
  // Stops the test here if the climb was too short: sweeping needs ten floors, and floors - 1 is
  // used as a row index below.
  ASSERT_GE(floors, 10);

  Click("Fight/Fighting/Exit");
  EXPECT_THAT(Text("Fight/MiJingPanel/LingShouTa/Title"), HasSubstr(fmt::format("Lv.{} 灵兽塔", floors)));
  Look("realms-tower");
  const std::int64_t essence = LiveBag().CountOf(item_id::kBodyEssence);
  Press("MiJingPanel/LingShouTa/Clear");
  Click("Fight/MiJingPanel/LingShouTa/Clear");
  ExpectTip("每天只能扫荡一次");
  // The sweep pays column 9 of the row for the highest floor cleared, and two presses must pay it
  // once.
  EXPECT_EQ(LiveBag().CountOf(item_id::kBodyEssence) - essence, Tables().towerMonsters[floors - 1].Int(9));
}

TEST_F(ChallengeJourney, TheTowersTopSaysSo) {
  // Far beyond the last row of the tower table, so the battle button must refuse instead of
  // looking up a floor.
  Play(200, [](PlayerCopy& player, Bag&) { player.lingshouLV = 1'000'000; });
  Click("Fight/TopFunction/MiJing");
  Click("Fight/MiJingPanel/LingShouTa/Battle");
  ExpectTip("已满级");
}

TEST_F(ChallengeJourney, ZodiacBeastsFallInOrder) {
  Play(560, [](PlayerCopy& player, Bag& bag) {
    Overpower(player, bag);
    // Only the first beast counts as beaten, so the second may be fought and the third may not.
    // The order is checked after the offer is accepted, not when it is opened.
    player.shengXiao[0].LV = 1;
  });
  Click("Fight/TopFunction/MiJing");
  Click("Fight/MiJingPanel/ChineseZoo/Battle");
  const std::string zoo = "Fight/MiJingPanel/ChineseZooPanel/";
  Click(zoo + "Zoos/Zoo2");
  Accept("是否开始挑战 750 级神兽");
  ExpectTip("需要先挑战上一个神兽");

  Click(zoo + "Zoos/Zoo1");
  Accept("650");
  WaitForLine("战斗结束");
  EXPECT_EQ(Player().shengXiao[1].LV, 1);
  Click("Fight/Fighting/Exit");
  Look("zodiac");
  // A beaten beast opens its details instead of another offer to fight.
  Click(zoo + "Zoos/Zoo1");
  Click(zoo + "ShowPanel/Close");
  Click(zoo + "Return");

  Run([] {
    // With two full tiers and the first beast of the third marked as beaten, the reopened panel
    // shows the third tier: Zoo0 gives details and Zoo1 is the next to fight, at 2950.
    for (ShengXiao& beast : Player().shengXiao) beast.LV = 1;
    for (ShengXiao& beast : Player().shengXiao2) beast.LV = 1;
    Player().shengXiao3[0].LV = 1;
  });
  Click("Fight/MiJingPanel/ChineseZoo/Battle");
  Look("zodiac-tier3");
  Click(zoo + "Zoos/Zoo0");
  Look("zodiac-view");
  Click(zoo + "ShowPanel/Close");
  Click(zoo + "Zoos/Zoo1");
  ExpectTip("2950");
}

TEST_F(ChallengeJourney, TheHeartDemonIsPassedOnlyByWinning) {
  Play(399);
  Click("Fight/TopFunction/MiJing");
  const auto duel = [](float attack, float maxHp) {
    Player().cpp.attack = attack;
    Player().cpp.maxHp = maxHp;
    OtherBattle::instance->SetMonster({}, OtherBattle::kHeartDemon);
  };

  // An opponent with 9,999 maximum health starts no fight, while 10,000, used in the last duel,
  // does.
  Run([&] { duel(1, 9999); });
  EXPECT_FALSE(Shown("Fight/Fighting"));

  Run([&] { duel(1e15f, 1e15f); });
  WaitForLine("你被 Lv.399心魔 击败\n挑战失败，战斗中止");
  // Taking part is not enough: after a loss the flag stays false, and only the win below sets it.
  EXPECT_FALSE(Player().cpp.pass);
  Click("Fight/Fighting/Exit");

  Run([&] { duel(1, 10'000); });
  WaitForLine("挑战<color=red>心魔</color>成功，正在打扫战场\n战斗结束");
  EXPECT_TRUE(Player().cpp.pass);
}

}  // namespace
}  // namespace stillpeak
