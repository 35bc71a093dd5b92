#pragma once

#include <string>
#include <string_view>

#include "shell/game.hpp"

namespace stillpeak {

struct Item2;

// Fills a row made from the layout "inventory/cost_row": an item, and how many are held of those needed.
void DrawCost(Node row, std::string_view id, int needed);
// Fills a button of a list of bag items, which has a "Picture" and a "Text".
void DrawChoice(Node button, const Item2& item, const std::string& label);

}  // namespace stillpeak
