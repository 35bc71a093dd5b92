#pragma once

#include <span>
#include <string>
#include <vector>

#include "events/rules/pomie.hpp"
#include "shell/game.hpp"

namespace stillpeak {

// The panel of the PoMie event.
class DaPoMie : public Script {
 public:
  static DaPoMie& Get();

  // The week and its lists (pomie_panel.cpp).
  // Shows a newly downloaded record.
  void OpenPanel(PoMieBOSS pmb);
  // Shows the present one again, on the first list.
  void OpenPanel();

  // The week's boss: its title, its full HP, and what the area's damage leaves of that.
  std::string GetBOSSNick() const { return PoMieBossTitle(pb.lv); }
  std::int64_t GetBOSSHp() const { return pb.hp; }
  std::int64_t GetBOSSHP() const;

  // The player's entry in the record shown, or null.
  const PoMiePlayer* GetPlayerInfo() const;
  const Monster2& GetMonster() const { return monster; }

 private:
  void BindButtons();
  void GetALLScore();
  // Falls back to the list that the area's merit has reached, without showing it.
  void GetPart();
  void LoadList(PoMieList mp);
  void DrawRows(PoMieList list, int lastBeaten);

  // The merit boxes (pomie_boxes.cpp).
  void BindBoxes();
  void OpenBox();
  // Claims a box, or with `onlytip` says what it holds.
  void NewMethod(const MeritBox& box, bool onlytip);
  // The tip that lists a box's contents.
  static void NewMethod1(std::span<const ItemStack> contents);

  // Fights and sweeps (pomie_fights.cpp).
  void PressAttack(int index);
  void PressSweep(int index);
  // `clear`: the fight only proves that the monster may be swept.
  void StartFight(int index, bool clear);
  void Win(FightLog log);
  void OfferSweep();
  void Sweep(int kills);
  // Notes the monster's level as the one last beaten in the list `mpart`.
  void NewMethod2();

  PoMieBOSS pb;  // the record shown
  std::vector<Monster2> monsterlist;
  PoMieList mpart = PoMieList::PartA;
  bool fir = true;          // the buttons are not yet bound
  bool secondPart = false;  // the boxes hold the rewards of level 500 and above
  Monster2 monster;         // of the latest fight
  bool beaten_ = false;     // that fight was won, and has paid no sweep yet
};

}  // namespace stillpeak
