#pragma once

#include <string>

#include "shell/game.hpp"

namespace stillpeak {

// The main screen: the bottom tabs, the top bar, the worn slots and the head card.
class UIManager2 : public Script, public SingleInstance<UIManager2> {
 public:
  void Init();

  // Tabs (main_tabs.cpp).
  void SelectionDownFunction(const std::string& nowselect);
  void CloseRolePanel();
  void WelCome();
  void OpenBagSelect();

  // Figures (character_sheet.cpp).
  void UpdateALLUI();
  void UpdateTopUI();
  void UpdateCenterUI(bool changePoint);

  // The twelve slots (worn_slots.cpp).
  void UpdateEquip();
  // UpdateEquip leaves empty slots as they are, so this comes first when another character takes over.
  void ClearSlots();
  static Node WornSlot(int index);

  // Links (links.cpp): the players' chat group and the download page.
  void AddQQGroup();
  void AddWangPan();
  // Empty when none is configured.
  static const std::string& DownloadLink();

  static std::string ConvertNum2(float num);
  static std::string ConvertNum0(float num);

  std::string oldSelect = "Fight";  // the tab opened last
  bool hangup = false;              // fights go on out of sight

 private:
  void BindTabs();
  void BindSlots();
  void BindFigures();
  void BindHeadCard();

  Node latt, ratt;        // the role sheet's left and right column
  Node kktn, kktc, kktt;  // the top bar's name, combat power and title
  Node kktyt, kktgt;      // its K coins and gold
};

}  // namespace stillpeak
