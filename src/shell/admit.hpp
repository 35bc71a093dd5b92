#pragma once

#include <string>

#include "shell/game.hpp"

namespace stillpeak {

// A gate: gives back `allowed`, and shows the refusal in a tip when that is false.
inline bool Admit(bool allowed, const std::string& refusal) {
  if (!allowed) ShowTip(refusal);
  return allowed;
}

}  // namespace stillpeak
