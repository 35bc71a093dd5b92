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
};

}  // namespace stillpeak
