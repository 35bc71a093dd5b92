#pragma once

#include <string>
#include <string_view>

#include "shell/game.hpp"

namespace stillpeak {

// A gate: gives back `allowed`, and shows the refusal in a tip when that is false.
inline bool Admit(bool allowed, const std::string& refusal) {
  if (!allowed) ShowTip(refusal);
  return allowed;
}

// The gate of a rule that answers with its reason to refuse, or with an empty text when it has none.
inline bool Refused(std::string_view refusal) {
  return !Admit(refusal.empty(), std::string(refusal));
}

}  // namespace stillpeak
