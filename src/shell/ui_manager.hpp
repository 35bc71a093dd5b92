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

  // Links (links.cpp): the players' chat group and the download page.
  void AddQQGroup();
  void AddWangPan();

  static std::string ConvertNum2(float num);
  static std::string ConvertNum0(float num);

  std::string oldSelect = "Fight";  // the tab opened last
  bool hangup = false;              // fights go on out of sight

 private:
  void BindTabs();
  void BindSlots();
  void BindHeadCard();
};

}  // namespace stillpeak
