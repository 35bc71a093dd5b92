// Where the tour goes. A new panel needs one line here.
#include "tour_route.hpp"

namespace stillpeak::tour {
namespace {

using Stops = std::vector<Stop>;

// Pressed to leave the other tabs. They have no button to close them, and the route begins on this
// tab, so each of their stops ends where the next can start.
constexpr char kHome[] = "DownFunction/Fight";

// clang-format off
Stops TopBar() {
  // The fields are name, panel, presses to open, presses to go back, level and the stops beyond.
  // For head-command the stop before is HeadBG, so its panel is HeadBG/ShowTip, it opens with
  // HeadBG/CDK and closes with HeadBG/ShowTip/Close. The clock needs two presses, and the second
  // is inside the settings that the first has opened.
  return {
    {"head-card", "HeadBG", {"TopUI/Icon"}, {"./Close"}, 1, {
      {"head-command", "^/ShowTip", {"^/CDK"}, {"./Close"}},
      {"notice", "OtherPanel/NoticePanel", {"^/Notice"}, {"./Button"}}}},
    {"ranking", "OtherPanel/RankingPanel", {"TopUI/Rank"}, {"./Close"}, 100, {
      {"ranking-power", "^", {"^/Rank2"}, {}}}},
    {"settings", "SettingPanel", {"TopUI/Setting"}, {"./Close"}, 1, {
      {"settings-switches", "^/OtherSetPanle", {"^/OtherSet"}, {"./Close"}},
      {"settings-width", "^/ResolutionPanel", {"^/Resolution"}, {"./Button2"}},
      {"settings-reset", "^/ResetGamePanel", {"^/ResetGame"}, {"./Close"}}}},
    {"clock", "ScreenExtinction", {"TopUI/Setting", "SettingPanel/Clock"}, {"./Button"}},
  };
}

// These stops hang below the realms stop, so "^" becomes Fight/MiJingPanel here and the first one
// opens with Fight/MiJingPanel/JapanCopy/Battle. A stop may ask for more than the one it hangs
// from: at level 200 pomie is visited, but its boss, at 300, is left out.
Stops SecretRealms() {
  // The tower has a full path because it leaves the realms for the common fight view, whose Exit
  // closes it.
  return {
    {"nihong", "^/JapanCopyPanel", {"^/JapanCopy/Battle"}, {"./Return"}, 300},
    {"pomie", "^/PoMiePanel", {"^/PoMie/Battle"}, {"./Return"}, 160, {
      {"pomie-boxes", "^/BoxPanle", {"^/Box"}, {"./Return"}},
      {"pomie-boss", "^/MonsterList/WorldBOSS", {"^/MonsterList/Viewport/Content/Next/PartD"}, {"./Return"}, 300}}},
    {"contest", "^/FengYunZBPanel", {"^/FengYunZB/Battle"}, {"./Return"}, 190, {
      {"contest-rewards", "^", {"^/GetReward"}, {}},
      {"contest-ranking", "^/RankPanel", {"^/Sign", "^/RankIndex"}, {"./RankPanel/ReturnPanel/Return"}}}},
    {"world-boss", "^/TheWorldPanel", {"^/TheWorld/Battle"}, {"./Return"}, 300, {
      {"world-boss-ranking", "^/RankBG", {"^/Rank"}, {"./RankPanel/ReturnPanel/Return"}}}},
    {"zodiac", "^/ChineseZooPanel", {"^/ChineseZoo/Battle"}, {"./Return"}, 550, {
      {"zodiac-beast", "^/ShowPanel", {"^/Zoos/Zoo0"}, {"./Close"}}}},
    {"tower-fight", "Fight/Fighting", {"^/LingShouTa/Battle"}, {"./Exit"}, 100},
  };
}

// Home is where the route starts and has nothing to go back to. The levels 35, 50 and 100 are
// those at which the game opens copies, bosses and realms; a lower one would send the tour into a
// refusal.
Stops FightTab() {
  // The stage list takes two presses to leave: its own Return, then OutFile, which closes the maps
  // that it was reached through. The bag of a fight is the same panel as the Bag tab, so its path
  // is a full one and "./Close" means Bag/Close.
  return {
    {"home", "Fight", {kHome}, {}, 1, {
      {"help", "^/HelpPanel", {"^/TopFunction/Help"}, {"./Return"}},
      {"maps", "^/NormalPanel", {"^/TopFunction/Normal"}, {"./FunctionButton/Return"}},
      {"stages", "^/SelectNormalMonster", {"^/TopFunction/Normal", "^/NormalPanel/FunctionButton/Newest"},
       {"./FunctionButton/Return", "^/TopFunction/OutFile"}, 2},
      {"copies", "^/SelectCopyMonster", {"^/TopFunction/Copy"}, {"./FunctionButton/Return"}, 35},
      {"bosses", "^/SelectBOSSMonster", {"^/TopFunction/BOSS"}, {"./FunctionButton/Return"}, 50},
      {"realms", "^/MiJingPanel", {"^/TopFunction/MiJing"}, {"./FunctionButton/Return"}, 100, SecretRealms()},
      {"fight", "^/Fighting", {"^/TopFunction/OutFile", "^/Start"}, {"./Exit"}, 1, {
        {"fight-compare", "^/ViewMonsterAtt", {"^/MonsterAtt"}, {"./Close"}},
        {"fight-bag", "Bag", {"^/Bag"}, {"./Close"}}}}}},
  };
}

// Continues from an opened piece, so "^" is ShowEquipment at the first level. The blessings have
// no button of their own to close them: the press that opens them also puts them away.
Stops WornPiece() {
  return {
    {"enhance", "^/EnhanceEquipment", {"^/Strong"}, {"./Return"}, 100, {
      {"enhance-blessings", "^/Panel/SelectBless", {"^/BlessingProp"}, {"^/BlessingProp"}, 500},
      {"enhance-setting", "OtherPanel/StrongSetting", {"^/Setting"}, {"./Image/Return"}}}},
    {"sockets", "^/GemPanel", {"^/Gem"}, {"./Return"}, 100, {
      {"sockets-gems", "^/Panel/SelectGem", {"^/Panel/Gem_01/Set"}, {"./Button_00"}},
      {"sockets-full", "^", {"^/OneKeySet"}, {}}}},
    {"zhuling", "OtherPanel/ZhuLingFunction", {"^/ZhuLing"}, {"./Image/Return"}, 500},
  };
}

// Both the Role tab and ActivityRoute use this list. It works for both because either way the stop
// before has the panel Role/AvtivePanel, which "^" stands for. An activity whose button is hidden
// on the day is left out.
Stops Activities() {
  return {
    {"ascension", "^/ZhanLiFeiShengPanel", {"^/ZhanLiFeiSheng"}, {"./Return"}, 600},
    {"merchant", "^/YunYouShopPanel", {"^/YunYouShop"}, {"./Return"}, 600},
    {"enhance-gifts", "^/StrongPanel", {"^/StrongGift"}, {"./Return"}, 600},
    {"outfit-gifts", "^/ShenZhuangPanel", {"^/ShenZhuangGift"}, {"./Return"}, 600},
    {"zhuling-gifts", "^/ZhuLingPanel", {"^/ZhuLingGift"}, {"./Return"}, 600},
    {"war-order", "^/ZhanLingPanel", {"^/ZhanLing"}, {"./Return"}, 600},
    {"sign-in-gifts", "^/FriendGiftPanel", {"^/FriendGift"}, {"./Return"}, 600},
    {"god-of-wealth", "^/CaiShenDaoPanel", {"^/CaiShenDao"}, {"./Return"}, 600},
    {"fund", "^/YuanBaoTouZiPanel", {"^/YuanBaoTouZi"}, {"./Return"}, 600, {
      {"fund-schedule", "OtherPanel/TouZiHelp", {"^/Help"}, {"./Close"}}}},
  };
}

Stops RoleTab() {
  // Pages without a Return are left by going back to the equipment sheet, from which the next page
  // is opened.
  const std::string sheet = "Role/TopFunction/Equipment";
  // The level of the activities page is 200, but its stops ask for 600, so a character in between
  // sees the page alone.
  return {
    {"role", "Role", {"DownFunction/Role"}, {kHome}, 1, {
      {"worn-piece", "ShowEquipment", {"^/RolePanle/Equipment/Equipment_00/ButtonNoText"}, {"./Close"}, 100, WornPiece()},
      {"points", "^/ChangePoint", {"^/RolePanle/ChangePoint"}, {"./Return"}},
      {"skills", "^/SkillPanel", {"^/TopFunction/Skill"}, {sheet}, 100, {
        {"skill-order", "^/SelectSkill", {"^/SkillGroup/Button_00"}, {"./Close"}}}},
      {"post", "^/JobPanel", {"^/TopFunction/Job"}, {sheet}, 100},
      {"blessings", "^/ZhuFuPanel", {"^/TopFunction/ZhuFu"}, {sheet}, 100, {
        {"vip", "^/VIPPanel", {"^/VIP"}, {"./Return"}}}},
      {"martial-arts", "^/HeartPanel", {"^/TopFunction/Heart"}, {sheet}, 1100},
      {"outfit", "^/ShenZhuangPanle", {"^/TopFunction/ShenZhuang"}, {sheet}, 500, {
        {"outfit-piece", "OtherPanel/ShowShenZhuangEquipment", {"^/Equipment/Equipment_00/ButtonNoText"}, {"./Close"}}}},
      {"activities", "^/AvtivePanel", {"^/TopFunction/Avtive"}, {sheet}, 200, Activities()}}},
  };
}

// The order of the stops matters. The four views after the settings have no way back, and each
// replaces the one before, so bag-props leaves the props page showing. The item, gem-change and
// rename stops need that page, because their presses go to whatever lies in the first two places;
// on the page that bag-piece uses, the same first icon opens ShowEquipment instead of ShowItem.
Stops BagTab() {
  // The character has to hold the gem changer as first prop and the renaming one as second, or Use
  // would open a different panel.
  return {
    {"bag", "Bag", {"DownFunction/Bag"}, {kHome}, 1, {
      {"bag-piece", "ShowEquipment", {"^/PropGroup/Image_0/Icon"}, {"./Close"}, 100},
      {"bag-sort", "^/Sort/SortPanel", {"^/Sort"}, {"^/Sort"}},
      {"bag-settings", "^/SetBagPanel", {"^/SetBag"}, {"./Return"}, 1, {
        {"bag-recycling", "^/ClearAllLevel/SelectLevel", {"^/ClearAllLevel"}, {"./Return"}}}},
      {"bag-gems", "^", {"^/TopFunction/Gem"}, {}},
      {"bag-materials", "^", {"^/TopFunction/Material"}, {}},
      {"bag-others", "^", {"^/TopFunction/Other"}, {}},
      {"bag-props", "^", {"^/TopFunction/Prop"}, {}},
      {"item", "ShowItem", {"^/PropGroup/Image_0/Icon"}, {"./Close"}, 100},
      {"gem-change", "OtherPanel/GemChange", {"^/PropGroup/Image_0/Icon", "ShowItem/Use"}, {"./Return"}, 100, {
        {"gem-change-kinds", "^", {"^/SelectPanel/Button (0)"}, {}}}},
      {"rename", "OtherPanel/ChangeNick", {"^/PropGroup/Image_1/Icon", "ShowItem/Use"}, {"./Close"}, 100}}},
  };
}

// The pet's skill and house pages are left through Att, the page with the button for the name.
Stops PetAndGangTabs() {
  return {
    {"gang", "Gang", {"DownFunction/Gang"}, {kHome}},
    {"pet", "Pet", {"DownFunction/Pet"}, {kHome}, 205, {
      {"pet-name", "OtherPanel/ChangePetNick", {"^/AttPanel/ChangeNick"}, {"./Close"}},
      {"pet-skill", "^/SkillPanel", {"^/TopFunction/Skill"}, {"^/TopFunction/Att"}},
      {"pet-house", "^/ShouLanPanel", {"^/TopFunction/ShouLan"}, {"^/TopFunction/Att"}}}},
  };
}

Stops CaveTab() {
  // Used by the realm page alone; the other pages of this tab bring their own Return.
  const std::string hub = "Other/TopFunction/DongFu";
  // The way back from dress lies under HeadIcon, so dress-figures first presses Icon to bring that
  // part up again. The gem panel stands outside this tab, so for the two stops beyond it "^" is
  // OtherPanel/GemShow and not Other.
  return {
    {"cave", "Other", {"DownFunction/Other"}, {kHome}, 1, {
      {"shop", "^/LSShop", {"^/DongFuPanel/Shop/Shop"}, {"./Return"}, 25, {
        {"shop-item", "^/ShowShopItem", {"^/PropGroup/Image_0/Icon"}, {"./Close"}},
        {"shop-looks", "^", {"^/TopFunction/HeadIcon"}, {}}}},
      {"daily-tasks", "^/RiChangPanel", {"^/DongFuPanel/Shop/RiChang"}, {"./Viewport/Content/Return"}, 120},
      {"dress", "^/DressPanel", {"^/DongFuPanel/Shop/DressUp"}, {"./HeadIcon/Return"}, 130, {
        {"dress-figures", "^/RolePanel", {"^/HeadIcon/Menu/Role"}, {"^/HeadIcon/Menu/Icon"}}}},
      {"gem-merge", "^/GemMerge", {"^/DongFuPanel/Shop/GemMerge"}, {"./Return"}},
      {"gems", "OtherPanel/GemShow", {"^/DongFuPanel/ShenZhuang/GemShow"}, {"./Close"}, 1, {
        {"gem-resonance", "OtherPanel/GongMingPanel", {"^/GongMing"}, {"./Image/Return"}, 200},
        {"gem-sublimation", "OtherPanel/ShengHuaPanel", {"^/ZhuFu"}, {"./Image/Return"}, 500}}},
      {"wings", "^/ChiBangPanel", {"^/DongFuPanel/ShenZhuang/ChiBang"}, {"./Return"}, 200},
      {"dragon", "^/QingLongPanel", {"^/DongFuPanel/ShenZhuang/QingLong"}, {"./Return"}, 350},
      {"tiger", "^/BaiHuPanel", {"^/DongFuPanel/ShenZhuang/BaiHu"}, {"./Return"}, 250},
      {"phoenix", "^/ZhuQuePanel", {"^/DongFuPanel/ShenZhuang/ZhuQue"}, {"./Return"}},
      {"tortoise", "^/XuanWuPanel", {"^/DongFuPanel/ShenZhuang/XuanWu"}, {"./Return"}},
      {"realm", "^/JingJiePanel", {"^/TopFunction/JingJie"}, {hub}, 40, {
        {"pillars", "^/WuShenShow", {"^/TitleList/WuShenJingJie"}, {"./Return"}},
        {"god-aspect", "^/ChengShenShow", {"^/TitleList/ShenXiang"}, {"./Return"}}}},
      {"body", "^/QuenchedBodyPanel", {"^/TopFunction/QuenchedBody"}, {"./Return"}, 100},
      {"achievements", "^/ChengJiuPanel", {"^/TopFunction/ChengJiu"}, {"./Menu/Viewport/Content/Return"}, 130, {
        {"achievement-list", "^/Child", {"^/Menu/Viewport/Content/SelectMonster4"}, {"./Return"}}}},
      {"military", "^/JunXiePanel", {"^/TopFunction/JunXie"}, {"./Return"}, 160},
      {"honour", "^/RongYuPanel", {"^/TopFunction/RongYu"}, {"./Return"}, 190}}},
  };
}

}  // namespace

Stops AccountRoute() {
  // The press begins with the stop's own panel, which gives OtherPanel/Account/Account. No way
  // back is listed, as this panel is where the route starts.
  return {
    {"account", "OtherPanel/Account", {"./Account"}, {}, 1, {
      {"areas", "^/AreaOriPanel", {"^/AreaButton"}, {"./Close"}},
      {"create-role", "CreatRole", {"^/Sign"}, {"./Back"}}}},
  };
}

Stops ActivityRoute() {
  // Reaches the page directly from the Fight tab with two presses. It asks for level 1 where
  // RoleTab asks for 200, and leaves the real limit to the activities themselves.
  return {{"activities", "Role/AvtivePanel", {"DownFunction/Role", "Role/TopFunction/Avtive"}, {kHome}, 1, Activities()}};
}
// clang-format on

Stops GameRoute() {
  Stops route;
  // Fight comes first because the tour begins there. The tabs after it return to it by kHome, and
  // the top bar's panels close themselves, so a leg can be added or moved without touching the
  // others.
  for (const Stops& leg : {FightTab(), RoleTab(), BagTab(), PetAndGangTabs(), CaveTab(), TopBar()}) {
    route.insert(route.end(), leg.begin(), leg.end());
  }
  return route;
}

}  // namespace stillpeak::tour
