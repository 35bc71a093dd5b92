#pragma once

#include <string>

#include "bot/chronicle.hpp"

namespace stillpeak::bot {

// The run as an SVG picture: level with its goals, stage, combat power and K coins, by day.
std::string DrawCurve(const Chronicle& chronicle);

}  // namespace stillpeak::bot
