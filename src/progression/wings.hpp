#pragma once

#include "shell/game.hpp"

namespace stillpeak {

// The wings behind the character of the model view.
class ShowChiBang : public Script, public SingleInstance<ShowChiBang> {
 public:
  // Shows the model view, with the wings if they are switched on. `pt` is false for the pet's view.
  void Init(bool pt);
  // Takes the frames of the present wing level, unless it has them.
  void LoadFrames();

 private:
  int up = 0;  // the wing level whose frames are loaded
};

}  // namespace stillpeak
