#pragma once

#include <map>
#include <string>
#include <vector>

#include "combat/rules/rounds.hpp"
#include "core/player.hpp"
#include "core/table_rows.hpp"
#include "shell/game.hpp"

namespace stillpeak {

class Chat;
struct Ladder;

enum class MapType { Copy = 1, Boss = 2, Normal = 5 };

// Whose monster the attribute view shows.
enum class MiJingType { Stage = 1, Tower = 2, HeartDemon = 3, PoMie = 4, PoMieBoss = 5, Zodiac = 6 };

// How a fight appears on the fight panel.
struct FightScene {
  Monster2 monster;
  MiJingType kind = MiJingType::Stage;  // any other becomes mijingType, and keeps the monster for that view
  std::string background;               // a picture; empty keeps the present one
  std::string fixedMonsterHp;           // shown over a full bar in place of the monster's HP
  bool showsPost = false;               // the player's official post follows the name
  bool keepsMenuInView = false;         // otherwise the secret-realm menu moves aside until Exit
};

// The Fight tab: stages, copies and bosses, and the fight panel that every other fight borrows:
//
//   battle.OpenFight(scene);
//   FightLog log = ResolveFight(...);  // or RunRounds, with blows of its own
//   battle.PlayFight(battle.Replay(std::move(log), {closingLine}));
class StartBattle2 : public Script, public SingleInstance<StartBattle2> {
 public:
  // The screen and its buttons (battle_screen.cpp).
  void Init();
  void OnShow() override;
  void OnHide() override;
  void SelectFunction(const std::string& nowSelect);
  void NextFight();
  // The auto-challenge: fights stage after stage until one is lost.
  void NewMethod1();
  void HangUp();
  void ExitFight();

  // The fight panel (fight_panel.cpp).
  // Ends the earlier fight's task, announces the monster, restores the player's HP and shows the panel.
  void OpenFight(FightScene scene);
  // Runs the one task of the panel. The next fight, Exit or leaving the tab ends it.
  void PlayFight(Task task);
  // Writes a log blow by blow, then the closing lines.
  Task Replay(FightLog log, std::vector<std::string> closingLines = {});
  void UpdatePlayerUI(float hp);
  void UpdateMonsterUI(float hp);
  void UpdateExp();
  void AddFightChat(const std::string& content);
  void AddChatALL(const std::string& content);
  void ViewMonsterATT();

  // Stage, copy and boss fights (stage_fight.cpp). Of kind "Normal", `infight` fights
  // the next stage and otherwise the hang-up stage.
  void EnterBattleState(bool infight, const std::string& st);
  void SeeMonster(int mid);

  // Stages (stage_list.cpp).
  void LoadMapNormal();
  void LoadMonster();
  // Null when the stage is not among the loaded rows.
  const Monster2* GetMonster(int mid);
  void EnterNormal();
  // Offers to make `mnew` the hang-up stage.
  void EnterHangUpState(const Monster2& mnew);

  // The copy and boss ladders (ladders.cpp).
  void EnterCopy();
  void EnterBOSS();
  // Pays a cleared rung as a won challenge does, once a day. False when it paid nothing.
  bool ClearCopy(int iii, bool toast);
  bool ClearBOSS(int iii, bool toast);

  PlayerCopy player;
  Monster2 monster;  // of the latest stage, copy or boss fight
  MiJingType mijingType = MiJingType::Stage;
  std::string curMapSTR;  // the tab or secret realm opened last
  Node battlenext;        // the Next button
  int fightsOpened = 0;   // tells a task that has waited whether the panel still holds its fight

 private:
  struct Result;
  static constexpr int kNextPressesBeforeOffer = 3;
  static constexpr int kStageLost = -1;

  void BindFightPanel();
  void BindFightButtons();
  void BindTabs();
  void BindLadders();
  void ChooseKind(const std::string& kind);
  void ShowPage(std::string_view tab, std::string_view page);
  void GoHome();
  void PressNext();
  void PressExit();

  // GetMonster, with a tip when there is none.
  const Monster2* RequireMonster(int mid);
  Result PayWin();
  Result RecordLoss();
  Result PayStageWin();
  Result PayLadderWin(const Ladder& ladder);
  std::string GetReward();
  Task Win(FightLog log, Result result);

  void DrawHome();
  void OpenNewestMap();
  void DrawLadder(const Ladder& ladder);
  void DrawRung(const Ladder& ladder, int id, Node row);
  void Challenge(const Ladder& ladder);
  bool Sweep(const Ladder& ladder, int id, bool toast);
  void SweepAll(const Ladder& ladder);

  std::vector<Monster2> monsterlist;
  int loadedRows_ = 0;
  std::vector<MapNormal> mapnormallist;
  SkillBar PlayerCopy::*skilllist = &PlayerCopy::skilllistLV;  // the bar of the chosen tab
  MapType mapType = MapType::Copy;
  int nextmap = 0;                         // the stage that Next fights; 0 before the first win
  int autoNext = kNextPressesBeforeOffer;  // until the auto-challenge is offered, or kStageLost

  Chat* chat = nullptr;
  Node fighting_;
  Node mNick, monsterHP, monsterHB;  // the monster's name, HP figure and HP bar
  Node pNick, playerHP, playerHB;    // the player's
  FightScene scene_;
  bool onStages_ = false;  // the panel holds a normal-map fight, which can be resumed
  std::map<MiJingType, Monster2> lastOpponents_;
};

}  // namespace stillpeak
