#pragma once

#include <cstdint>
#include <string>

#include "shell/game.hpp"

namespace stillpeak {

struct Item2;

// Enhances the slot of the piece on show. None of its settings outlives the run.
class EnhanceEquipment : public Script {
 public:
  void OnCreate() override;

  // Writes the texts for this blessing item, or for none. `init` opens the panel afresh.
  void Init(const Item2* bless, bool init);
  // Writes the last try's pity value to standard error.
  void Getl1l1l1ll1R() const;

 private:
  // The panel and its settings (enhance_panel.cpp).
  static int Level();
  // The success chance in hundredths of a percent.
  static int GetPerson(const std::string& blessid);
  int BlessingUseMax() const;
  void DrawOffer() const;
  void UpdateBlessUI();
  // False when the list was not open.
  bool CloseBlessingList() const;
  void CloseSelectBless() const;
  void ShowBlessingProp();
  void SelectBlessing(const Item2& item);
  void StrongSetting() const;
  void OpenStrongAuto(bool state);

  // The try (enhance_try.cpp).
  void PressSure();
  Task Enhance();
  Task EnhanceOnline();
  void Enhance2();
  bool MayTry() const;
  void AnnouncePity();
  void GoOnOrStop(bool succeeded);

  Node bu;                   // the "Sure" button
  Node pityTip_;             // the dialog that announced the pity rule last
  std::string blessingID;    // of the selected blessing item; empty for none
  std::int64_t ll1ll1R = 0;  // the pity value at the start of the last try
  bool autoStrong = false;   // each try starts the next
  int nextStrong = 999;      // the level at which that ends
  int tipNum = 6;            // counts down as the switch is turned on; its tips stop on the way
};

}  // namespace stillpeak
