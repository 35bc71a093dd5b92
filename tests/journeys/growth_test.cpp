// The rank tracks, the wings, the guardian beasts, the pet and dressing up.
#include <algorithm>

#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "engine/pictures.hpp"
#include "engine/runtime.hpp"
#include "net/login_role.hpp"
#include "progression/rules/track.hpp"
#include "support/journey.hpp"

namespace stillpeak {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The price of `steps` levels from `level` on.
int PriceOf(const Track& track, int level, int steps) {
  // Adds up the cost of leaving each level from `level` to `level + steps - 1`, so
  // PriceOf(kHonourTrack, 0, 11) covers levels 0 to 10. CostFrom is dereferenced unchecked, so the
  // range must lie wholly below the top of the track.
  int price = 0;
  for (int step = 0; step < steps; ++step) price += *track.CostFrom(Tables(), level + step);
  return price;
}

// Character set-up and navigation shared by the tests below. They stock a price worked out from
// the game's own tables, so an upgrade has to stop exactly where the funds end, and they check
// attack against a base small enough to add up by hand.
class GrowthJourney : public Journey {
 protected:
  // Level 400 without equipment, points, realm or models: attack 20, defence 10 and 100 HP before the tracks.
  void PlayBare(const Edit& edit) {
    // `edit` runs last, so a test can put back what was just cleared, as the model test does with
    // modelLv3. The pet is left alone, which is why attack checks also add PetAttack.
    Play(400, [&](PlayerCopy& player, Bag& bag) {
      player.equipList = {};
      player.jatt = {};
      player.SignPointReset();
      player.loger.modelLv3 = {};
      edit(player, bag);
    });
  }

  void Open(const std::string& door) {
    // `door` is a path below "Other/". It may name a tab or a button inside another panel, because
    // the Other page is opened first.
    Click("DownFunction/Other");
    Click("Other/" + door);
  }

  // Once the toasts have gone.
  void LookLater(const std::string& name) {
    Wait(2.5);
    Look(name);
  }

  // Column 1 of the pet's row. Level 0 has a row too, so a character with an ungrown pet is still
  // expected at 20 + PetAttack(0).
  static float PetAttack(int level) { return Tables().pet[level].Float(1); }
};

// Each of the three tracks gets the exact price of its levels: 101 for the body, 3 for the
// military rank and 11 for honour. The first is paid from the bag, the others from counters on the
// player.
TEST_F(GrowthJourney, RanksRiseAsFarAsTheFundsGo) {
  PlayBare([](PlayerCopy& player, Bag& bag) {
    Stock(bag, item_id::kBodyEssence, PriceOf(kBodyTrack, 0, 101));
    player.loger.dpmCurScore = PriceOf(kMilitaryTrack, 0, 3);
    player.rongyu = PriceOf(kHonourTrack, 0, 11);
  });
  Open("TopFunction/QuenchedBody");
  Click("Other/QuenchedBodyPanel/OneKey");
  EXPECT_THAT(Tips(), IsEmpty());
  LookLater("body");
  // Nothing is left for a second press, so the tip sets the 0 held against the price of level 102.
  // The first press succeeded without a tip.
  Click("Other/QuenchedBodyPanel/OneKey");
  ExpectTip(fmt::format("淬体精华</color>0/{}", PriceOf(kBodyTrack, 101, 1)));
  const Row body = Tables().qb[101];
  // The body row counts once with column 1 and twice with column 4, on top of the character's own
  // 20 and the pet's share.
  EXPECT_FLOAT_EQ(Player().attackAtt, 20 + PetAttack(0) + body.Int(1) + 2 * body.Int(4));
  EXPECT_THAT(Text("Other/QuenchedBodyPanel/Now/Text_Left"),
              StartsWith(fmt::format("攻击+{}\n", body.Int(1) + LoginRole::instance->lm + 4)));

  Click("Other/TopFunction/JunXie");
  Click("Other/JunXiePanel/OneKey");
  ExpectTip("一键升级完毕");
  Click("Other/JunXiePanel/Sure");
  // Level 3 used up the whole score, so a single step is refused with 0 against the price of
  // leaving level 3.
  ExpectTip(fmt::format("需要0/{}战功", PriceOf(kMilitaryTrack, 3, 1)));
  LookLater("military");

  Click("Other/TopFunction/RongYu");
  Click("Other/RongYuPanel/OneKey");
  Look("honour");
  Click("Other/RongYuPanel/Sure");
  // The levels are read only after a restart, which shows that they were saved and not merely held
  // in memory.
  Restart();
  EXPECT_EQ(Player().QuenchedBody, 101);
  EXPECT_EQ(Player().junxie, 3);
  EXPECT_EQ(Player().rongyuLV, 11);
  EXPECT_EQ(Player().rongyu, 0);
}

TEST_F(GrowthJourney, TheTopOfATrackCostsNothingAndLevelsBeyondItShowTheLastRow) {
  // Close to the largest int, 2,147,483,647, but still below it. With this much in the bag a
  // refusal can only come from the level.
  constexpr int kPlenty = 2'000'000'000;
  PlayBare([](PlayerCopy& player, Bag& bag) {
    // The body stands exactly on its last row, while wings, dragon and pet are put far past
    // theirs. Both cases must read as the top level and neither may index outside its table.
    player.QuenchedBody = Tables().qb.LastIndex();
    player.loger.chibangLV = player.qinglong.LV = player.pet.level = 99'999;
    for (const char* item :
         {item_id::kBodyEssence, item_id::kFeather, item_id::kDragonCrystal, item_id::kPetPill}) {
      Stock(bag, item, kPlenty);
    }
  });
  const std::pair<std::string, std::string> pages[] = {{"TopFunction/QuenchedBody", "QuenchedBodyPanel"},
                                                       {"DongFuPanel/ShenZhuang/ChiBang", "ChiBangPanel"},
                                                       {"DongFuPanel/ShenZhuang/QingLong", "QingLongPanel"}};
  for (const auto& [door, panel] : pages) {
    Open(door);
    EXPECT_EQ(Text("Other/" + panel + "/New/Tip"), "已满级");
    Look("top_" + panel);
    Click("Other/" + panel + "/OneKey");
    ExpectTip("已满级");
    Click("Other/" + panel + "/Return");
    // Return leads back to the DongFuPanel even when the page was opened from the tab bar, as the
    // body page was.
    EXPECT_TRUE(Shown("Other/DongFuPanel") && !Shown("Other/" + panel));
  }
  Click("DownFunction/Pet");
  Click("Pet/AttPanel/LevelUp");
  ExpectTip("已满级");
  // No press at the top may take anything, so all four stacks must be untouched.
  for (const Item2& item : LiveBag().itemlist) EXPECT_EQ(item.Count(), kPlenty) << item.id;
}

TEST_F(GrowthJourney, WingsGrowAndAppearOnTheCharacter) {
  const std::string page = "Other/ChiBangPanel/";
  PlayBare([](PlayerCopy&, Bag& bag) { Stock(bag, item_id::kFeather, PriceOf(kWingTrack, 0, 25)); });
  Open("DongFuPanel/ShenZhuang/ChiBang");
  Look("wings_unfledged");
  // Close does not leave the page here: it switches the wing effect. At level 0 it is refused
  // because the level must be above 10, and at level 25 the same button asks whether to turn the
  // effect on.
  Click(page + "Close");
  ExpectTip("翅膀等级大于10可设置");
  // One press raises a limited number of levels. Had an earlier press already reached 25, the next
  // would have found no feathers and left a tip, so the empty list shows that all three were
  // needed.
  for (int press = 0; press < 3; ++press) Click(page + "OneKey");
  EXPECT_THAT(Tips(), IsEmpty());
  EXPECT_EQ(Text(page + "New/Text"), "天使之翼Lv.25");
  Click(page + "OneKey");
  // A refused press leaves a single tip, which the check on its text then identifies.
  EXPECT_EQ(Tips().size(), 1u);
  ExpectTip("材料不足，可通过秘境诸神黄昏获得");
  LookLater("wings");

  Click(page + "Close");
  Accept("是否开启翅膀特效");
  Dismiss();
  Click("DownFunction/Role");
  // The wing row's column 2 counts twice in attack.
  EXPECT_FLOAT_EQ(Player().attackAtt, 20 + PetAttack(0) + 2 * Tables().chibang[25].Int(2));
  // Each step advances before it shows: frames 1, 2, ..., n - 1, 0, 1.
  std::vector<std::string> expected = Engine().pictures().Folder("UI/ChiBang/2");
  // An assertion rather than an expectation, because front() below needs a non-empty list and a
  // loop of one or two pictures would prove little about the order.
  ASSERT_GT(expected.size(), 2u);
  // With four pictures 0 1 2 3 the rotation gives 1 2 3 0, and appending the new front gives 1 2 3
  // 0 1. That is one full turn and the start of the next.
  std::rotate(expected.begin(), expected.begin() + 1, expected.end());
  expected.push_back(expected.front());
  // Sampling has to begin while the first shown frame is still up, so nothing that takes game time
  // may come between opening the page and this line.
  std::vector<std::string> shown{At("Model/ChiBang").Picture()};
  // Looks every 0.02 s and keeps only changes, so a frame that lasts several samples counts once.
  // The limit of 500 samples, 10 s in all, ends the loop if the animation stands still.
  for (int sample = 0; sample < 500 && shown.size() < expected.size(); ++sample) {
    Wait(0.02);
    if (At("Model/ChiBang").Picture() != shown.back()) shown.push_back(At("Model/ChiBang").Picture());
  }
  EXPECT_EQ(shown, expected);
  Look("wings_worn");
  Click("Model/Left");
  Wait(7);
  Look("wings_turned");

  Open("DongFuPanel/ShenZhuang/ChiBang");
  // CloseALL is a switch as well: the first use asks to turn the models off, the second to turn
  // them on. The pet's model follows it too.
  Click(page + "CloseALL");
  Accept("是否关闭角色模型和翅膀模型");
  Click("DownFunction/Pet");
  EXPECT_FALSE(Shown("Model/LoadPetModel"));
  Open("DongFuPanel/ShenZhuang/ChiBang");
  Click(page + "CloseALL");
  Accept("是否开启角色模型和翅膀模型");
  Click("DownFunction/Role");
  EXPECT_TRUE(Shown("Model/LoadModel"));
  // Turning the models back on returns the character but not the wings, although their effect was
  // on before.
  EXPECT_FALSE(Shown("Model/ChiBang"));
}

TEST_F(GrowthJourney, EachGuardianHasItsOwnLevelAndTwelvePipsToAStage) {
  const std::string dragon = "Other/QingLongPanel/";
  // Enough for twelve levels, the length of one stage, so the last step crosses into the second
  // stage.
  PlayBare([](PlayerCopy&, Bag& bag) { Stock(bag, item_id::kDragonCrystal, PriceOf(kDragonTrack, 0, 12)); });
  Open("DongFuPanel/ShenZhuang/QingLong");
  Click(dragon + "OneKey");
  LookLater("dragon");
  Click(dragon + "Sure");
  // The pips lit are level % 12 + 1. Level 11 therefore shows all twelve, and the next step to
  // level 12 shows one pip again with the picture of stage 2.
  EXPECT_TRUE(Shown(dragon + "Image/Point_12"));
  Click(dragon + "Sure");
  EXPECT_TRUE(Shown(dragon + "Image/Point_1") && !Shown(dragon + "Image/Point_2"));
  EXPECT_EQ(At(dragon + "Image/Level").Picture(), "UI/OtherUI/SiXiang/Fuzhu/2");
  EXPECT_FLOAT_EQ(Player().attackAtt, 20 + PetAttack(0) + 2 * Tables().qinglong[12].Int(2));

  Open("DongFuPanel/ShenZhuang/BaiHu");
  LookLater("tiger");
  Click("Other/BaiHuPanel/Sure");
  ExpectTip("战力飞升活动获得");
  // The dragon stands at 12 by now, so a tiger still at 0 shows that the levels are separate. Its
  // button raises nothing and only tells where the upgrade comes from.
  EXPECT_EQ(Player().baihu.LV, 0);

  for (const std::string beast : {"ZhuQue", "XuanWu"}) {
    Open("DongFuPanel/ShenZhuang/" + beast);
    Look(beast);
    EXPECT_EQ(Text("Other/" + beast + "Panel/Text"), "暂未开放");
    Click("Other/" + beast + "Panel/Return");
    EXPECT_FALSE(Shown("Other/" + beast + "Panel"));
  }
}

TEST_F(GrowthJourney, ThePetGrowsIntoANewLook) {
  PlayBare([](PlayerCopy& player, Bag& bag) {
    // Six levels below the 160 that the second house asks for, with pills for exactly those six.
    // The saved model name matches no pet, and the journey must start all the same.
    player.pet = {.model = "../gone", .level = 154};
    Stock(bag, item_id::kPetPill, PriceOf(kPetTrack, 154, 6));
  });
  Click("DownFunction/Pet");
  Look("pet");
  Click("Pet/AttPanel/LevelUp");
  Click("Pet/TopFunction/ShouLan");
  // Still refused, so the first press of LevelUp stopped short of 160. The second press, further
  // down, covers the rest.
  Click("Pet/ShouLanPanel/Pet0/House2");
  ExpectTip("你还没有获得该宠物\n宠物升级到<color=red>160级");
  Click("Pet/ShouLanPanel/Pet4/House3");
  ExpectTip("龙年礼盒</color>第1000个开出");

  Click("Pet/TopFunction/Att");
  Click("Pet/AttPanel/LevelUp");
  EXPECT_THAT(Tips(), IsEmpty());
  // pet.reduce adds up the pills spent, so after both presses it equals the full price of the six
  // levels.
  EXPECT_EQ(Player().pet.reduce, PriceOf(kPetTrack, 154, 6));
  Click("Pet/AttPanel/LevelUp");
  ExpectTip("枚宠物升级丹");
  Click("Pet/TopFunction/Skill");
  LookLater("pet_skill");

  Click("Pet/TopFunction/ShouLan");
  Click("Pet/ShouLanPanel/Pet0/House2");
  Accept("是否更换形象");
  ExpectTip("更换成功");
  EXPECT_EQ(At("Model/LoadPetModel").Child(0).Name(), "Long2(Clone)");
  // The new look multiplies the sum of the character's own attack and the pet's by 1.05, not just
  // the pet's part.
  EXPECT_FLOAT_EQ(Player().attackAtt, (20 + PetAttack(160)) * 1.05f);
  Click("Model/Right");
  Wait(3);
  Look("pet_turned");
  Click("Pet/TopFunction/ShouLan");
  Look("pet_house");
}

TEST_F(GrowthJourney, APetNameHasOneToSevenUnitsAndNoBlockedWord) {
  Play(205);
  Click("DownFunction/Pet");
  Click("Pet/AttPanel/ChangeNick");
  Look("pet_name");
  // Length is counted in UTF-16 units. Each 𠀀 takes two, so four of them make 8 and are refused,
  // while the seven common characters accepted below make exactly 7.
  const std::pair<std::string, std::string> refused[] = {{"", "你还没有输入昵称"},
                                                         {"一二三四五六七八", "昵称不能超过7个字符"},
                                                         {"𠀀𠀀𠀀𠀀", "昵称不能超过7个字符"},
                                                         {Tables().blockingWords.front(), "敏感词汇"}};
  // A refusal leaves the dialog open, so the next name can be typed without opening it again. Only
  // the accepted name closes it.
  for (const auto& [name, tip] : refused) {
    Type("OtherPanel/ChangePetNick/InputField", name);
    Click("OtherPanel/ChangePetNick/Create");
    ExpectTip(tip);
  }
  Type("OtherPanel/ChangePetNick/InputField", "一二三四五六七");
  Click("OtherPanel/ChangePetNick/Create");
  EXPECT_THAT(Text("Pet/AttPanel/RightAtt"), StartsWith("昵称：一二三四五六七\n"));
  EXPECT_FALSE(Shown("OtherPanel/ChangePetNick"));
}

TEST_F(GrowthJourney, IconsAndFramesAreWornOnTheTopBar) {
  const std::string page = "Other/DressPanel/HeadIcon/";
  Play(130, [](PlayerCopy& player, Bag&) {
    player.loger.iconlist = {"801", "802", "803", "1020", "1025", "804"};
    player.loger.sidelist = {"854", "320", "851"};
  });
  Open("DongFuPanel/Shop/DressUp");
  // 320 comes ahead of the player's own icons, so cell 0_1 is 801 and cell 0_2 is 802. Among the
  // frames, cell 0_1 is likewise the first owned one, 854.
  EXPECT_EQ(Text(page + "Viewport/Content/SelectMonster0_0"), "ID:320");
  Click(page + "Viewport/Content/SelectMonster0_2");
  Accept("确认要使用这个头像吗");
  LookLater("dress_icons");
  Click(page + "Menu/Side");
  EXPECT_FALSE(Shown(page + "Viewport/Content/SelectMonster0_2"));
  Click(page + "Viewport/Content/SelectMonster0_1");
  Accept("确认要使用这个头像边框吗");
  ExpectLog("修改头像边框为854");
  LookLater("dress_frames");
  // Choosing a frame afterwards must not disturb the icon chosen before.
  EXPECT_EQ(Player().loger.headIcon, "802");
  Click(page + "Return");
  EXPECT_TRUE(Shown("Other/DongFuPanel"));
}

TEST_F(GrowthJourney, ShardsBuyAndLevelModels) {
  const std::string page = "Other/DressPanel/";
  PlayBare([](PlayerCopy& player, Bag& bag) {
    player.vip = 8;
    player.loger.modelLv3 = {1, 1};
    player.loger.model = "../gone";
    // The shards run out exactly: after the first three dialogs the next trade is refused, one
    // LevelUp still goes through, and the second finds 0 of the 3000 it needs.
    Stock(bag, item_id::kFashionShard, 53'000);
  });
  Open("DongFuPanel/Shop/DressUp");
  Look("dress_empty");
  Click(page + "HeadIcon/Menu/Role");
  Accept("获得新角色：雪莉");
  Accept("兑换新角色：绫香");
  Accept("兑换新角色：芽衣");
  ExpectTip("背包中的时装碎片不足，无法兑换");

  Click(page + "RolePanel/LingXiang/LevelUp");
  Click(page + "RolePanel/LingXiang/LevelUp");
  ExpectTip("时装碎片不足，无法升级0/3000");
  // Owned models hold their level and the others 0. Four are owned here, at levels 1, 1, 2 and 1,
  // which add up to 5.
  EXPECT_THAT(std::span(Player().loger.modelLv3).first(10), ElementsAre(1, 1, 0, 2, 0, 0, 0, 0, 0, 1));
  LookLater("dress_models");
  Click(page + "RolePanel/LingXiang");
  // The worn model is at level 2, so its bonus is 3% + 2 * 0.03% = 3.06%.
  Accept("当前形象加成3.06%攻防血");
  ExpectTip("更换成功");
  EXPECT_EQ(At("Model/LoadModel").Child(0).Name(), "LingXiang(Clone)");
  // Every owned model adds 3% and every model level 0.03%, so four models with five levels give
  // 0.12 + 0.0015. Together with the separate 0.12 the factor is 1.2415.
  EXPECT_NEAR(Player().attackAtt, (20 + PetAttack(0)) * (1 + 0.12 + 4 * 0.03 + 5 * 0.0003), 0.001);
}

}  // namespace
}  // namespace stillpeak
