#pragma once

#include "shell/game.hpp"

namespace stillpeak {

// The settings panel: sign-in, the cloud save, the account and leaving.
class Setting2 : public Script, public SingleInstance<Setting2> {
 public:
  void OnCreate() override;
  // Starts over: opens the role panel for a character that will replace the save.
  void NewMethod1();

  // The daily sign-in (activities/sign_in.cpp). `tip` is false for the automatic one.
  void Sign(bool tip);
  void OnShow() override;
  // The sign-in itself, past the warning that low levels get.
  void NewMethod(PlayerCopy& player, bool tip);
  // During their festival, these put a greeting over the tip that was opened last.
  static void NewYearShowText();
  static void GuoQingShowText();

 private:
  void WriteSignLabel() const;
};

}  // namespace stillpeak
