#pragma once

#include <string>

#include "shell/game.hpp"

namespace stillpeak {

// Makes the model `folder` + `name` the one child of `holder`, unless it already is.
void PutModel(Node holder, const std::string& folder, const std::string& name);

// Shows or hides the character's model, for devices that cannot draw it.
void SetModelShown(bool shown);

}  // namespace stillpeak
