/*
 * Handles navigation on the battle screen: which tab and page show, when the fight panel is
 * uncovered, and how the buttons lead to fights. Init looks up the panel's nodes first, because
 * the binding steps and GoHome use them. A fight tab goes through ChooseKind, which sets the skill
 * bar and background, and on to SelectFunction, which checks the level and opens the page. The
 * next button starts a stage fight and, for holders of a month card, at times offers a long run of
 * them.
 */
#include "combat/rules/loot.hpp"
#include "combat/rules/stages.hpp"
#include "combat/start_battle.hpp"
#include "core/month_cards.hpp"
#include "net/login_role.hpp"
#include "shell/admit.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

const ScriptType<StartBattle2> kStartBattle("StartBattle2");

constexpr engine::Vec2 kOutOfSight{-1000, 0};
constexpr int kMostAutoChallenges = 1000;

// Ties a tab to its page, to the skill bar used there and to the level that opens it. `refusal` is
// shown below that level.
struct FightKind {
  std::string_view tab;
  std::string_view page;
  SkillBar PlayerCopy::*bar;
  int fromLevel;
  std::string_view refusal;
};

constexpr FightKind kKinds[] = {
    {"Normal", "NormalPanel", &PlayerCopy::skilllistLV, 0, ""},
    {"Copy", "SelectCopyMonster", &PlayerCopy::skilllistCopy, 35,
     "35级开放副本，可获得大量宝石和K币，怪物的属性也很强大"},
    {"BOSS", "SelectBOSSMonster", &PlayerCopy::skilllistBOSS, 50,
     "50级开放BOSS，可获得大量K币、技能残页和法宝升级材料，怪物的属性也很凶残"},
    {"MiJing", "MiJingPanel", &PlayerCopy::skilllistMJ, 100,
     "100级开放秘境，可获得大量稀有材料，怪物的属性也会越来越强大"},
};

constexpr const char* kHomeTab = "OutFile";
// ShowPage switches exactly these, so a page left out would stay open when another is chosen.
constexpr std::string_view kPages[] = {"NormalPanel",       "SelectNormalMonster", "SelectCopyMonster",
                                       "SelectBOSSMonster", "MiJingPanel",         "HelpPanel"};

// Null for the home and help tabs, which have no fights of their own.
const FightKind* FindKind(std::string_view tab) {
  for (const FightKind& kind : kKinds) {
    if (kind.tab == tab) return &kind;
  }
  return nullptr;
}

}  // namespace

void StartBattle2::Init() {
  BindFightPanel();
  LoadMapNormal();
  BindFightButtons();
  BindTabs();
  BindLadders();
  GoHome();
}

void StartBattle2::OnShow() {
  // The node is empty until Init has run, and there is nothing to draw before that.
  if (fighting_) DrawHome();
}

void StartBattle2::OnHide() {
  if (onStages_) fighting_.Find("Resume").Show();
}

void StartBattle2::BindFightButtons() {
  fighting_.Find("MonsterAtt").OnClick([this] { ViewMonsterATT(); });
  fighting_.Find("HangUp").OnClick([this] { HangUp(); });
  fighting_.Find("Exit").OnClick([this] { PressExit(); });
  battlenext.OnClick([this] { PressNext(); });
  fighting_.Find("Bag").OnClick([] {
    const Node bag = At("Bag");
    bag.Find("SetBagPanel").Hide();
    bag.Show();  // it covers this button, and closes by one of its own
    UIManager2::instance->OpenBagSelect();
  });
  for (const char* shortcut : {"Start", "Fighting/Resume"}) {
    Find(shortcut).OnClick([this] {
      // The kind goes first, since it selects the skill bar for the fight.
      ChooseKind("Normal");
      EnterBattleState(false, "Normal");
    });
  }
}

void StartBattle2::BindTabs() {
  const auto leave = [this] {
    GoHome();
    UIManager2::instance->SelectionDownFunction("Fight");
  };
  for (const FightKind& kind : kKinds) {
    Find("TopFunction").Find(kind.tab).OnClick([this, &kind] { ChooseKind(std::string(kind.tab)); });
    Find(kind.page).Find("FunctionButton/Return").OnClick(leave);
  }
  for (const char* tab : {kHomeTab, "Help"}) {
    Find("TopFunction").Find(tab).OnClick([this, tab] { SelectFunction(tab); });
  }
  Find("HelpPanel/Return").OnClick(leave);
  Find("NormalPanel/FunctionButton/Newest").OnClick([this] { OpenNewestMap(); });
}

// `kind` must be a tab listed in kKinds, because the result of the lookup is used directly.
void StartBattle2::ChooseKind(const std::string& kind) {
  if (kind == "MiJing" && Notice().niHongDao == 1)
    Find("MiJingPanel/JapanCopy/Title").SetText(Notice().NHTitle);
  skilllist = FindKind(kind)->bar;
  fighting_.Find("FightBG").SetPicture("UI/Map/" + kind);
  SelectFunction(kind);
}

void StartBattle2::SelectFunction(const std::string& nowSelect) {
  curMapSTR = nowSelect;
  const bool normal = nowSelect == "Normal";
  for (const char* part : {"Next", "Stuck", "QuickFight", "HangUp"}) fighting_.Find(part).SetActive(normal);
  if (onStages_ && !normal) fighting_.Find("Resume").Show();

  if (nowSelect == kHomeTab) GoHome();
  if (nowSelect == "Help") ShowPage(nowSelect, "HelpPanel");

  const FightKind* kind = FindKind(nowSelect);
  if (kind == nullptr) return;
  // The Copy tab, for example, turns away level 34 with its refusal and admits level 35. A refused
  // player keeps the page that was open.
  if (!Admit(player.lv >= kind->fromLevel, std::string(kind->refusal))) return;
  ShowPage(kind->tab, kind->page);
  Find(kind->page).SetPosition({});
  // Back to the stage kind, so that ViewMonsterATT reads the stage monster again. The MiJing tab
  // keeps the last kind.
  if (nowSelect != "MiJing") mijingType = MiJingType::Stage;
  if (normal) EnterNormal();
  if (nowSelect == "Copy") EnterCopy();
  if (nowSelect == "BOSS") EnterBOSS();
}

// An empty page uncovers the fight panel or the home view.
void StartBattle2::ShowPage(std::string_view tab, std::string_view page) {
  for (const Node& button : Find("TopFunction").Children()) button.SetSelected(button.Name() == tab);
  for (std::string_view other : kPages) Find(other).SetActive(other == page);
}

void StartBattle2::GoHome() {
  ShowPage(kHomeTab, "");
  fighting_.Hide();
  DrawHome();
}

void StartBattle2::PressNext() {
  // The order of the test matters: presses are counted down only while a card is held. From 3,
  // with nothing else changing it, the third press brings the offer. That press still starts its
  // own fight below.
  if (MonthCardsHeld(player.loger) > 0 && --autoNext <= 0) {
    Confirm(
        "是否开启自动挑战，由于会挑战很多关卡，所以不会有任何提示，但实际收益是有的"
        "<color=red>并且会随着挑战的关卡增多时间也会很久</color>",
        [this] {
          // Asked again because a card may have run out by the time the player answers.
          if (MonthCardsHeld(player.loger) > 0) NewMethod1();
        });
  }
  NextFight();
}

void StartBattle2::NextFight() {
  if (player.normalLV > kLastStage) {
    ShowTip("已经通关所有关卡");
    return;
  }
  // Zero means that no stage has been picked, so the player's current one is taken.
  if (nextmap == 0) nextmap = player.normalLV;
  if (RequireMonster(nextmap) == nullptr) return;
  AddFightChat("<color=red><size=36>\n》》》》》开始挑战下一关《《《《《\n</size></color>");
  EnterBattleState(true, "Normal");
}

void StartBattle2::NewMethod1() {
  {
    // The inner block ends the batch before the closing tip, which would otherwise be silenced
    // with the rest.
    const Batch quietly({.saving = true, .tips = true, .toasts = true});
    for (int fights = 0; fights < kMostAutoChallenges && autoNext != kStageLost; ++fights) NextFight();
  }
  // The loop reads a loss from this same counter, so it is reset only afterwards, which also
  // restarts the countdown to the next offer.
  autoNext = kNextPressesBeforeOffer;
  ShowTip("自动挑战完毕，由于会挑战很多关卡，所以不会有任何提示，但实际收益是有的");
}

void StartBattle2::HangUp() {
  node().SetPosition(kOutOfSight);
  UIManager2::instance->hangup = true;
  UIManager2::instance->SelectionDownFunction("Role");
}

void StartBattle2::PressExit() {
  ExitFight();
  RefreshTopBar();
  At("Bag").Hide();
  UIManager2::instance->SelectionDownFunction("Fight");
}

// OpenFight may have moved the secret-realm menu aside, so its place is restored first. If that
// menu is open, hiding the fight panel is enough to return to it; otherwise the home view is
// shown.
void StartBattle2::ExitFight() {
  const Node menu = Find("MiJingPanel");
  menu.SetPosition({});
  fighting_.Hide();
  if (!menu.IsActive()) GoHome();
}

}  // namespace stillpeak
