#pragma once

#include <string>
#include <vector>

#include "engine/node.hpp"

// All that the driver asks of the game itself; the rest goes through the engine.
namespace stillpeak {

std::vector<engine::Node> OpenDialogs();
std::vector<std::string> MainLogRows();
std::string LivePlayerJson();
std::string LiveBagJson();

}  // namespace stillpeak
