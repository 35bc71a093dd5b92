#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "inventory/rules/item_stack.hpp"
#include "shell/game.hpp"

// What the growth pages have in common.
namespace stillpeak {

inline constexpr char kAtTop[] = "已满级";

// Fills the bar of the layout "progression/price" with what is held against what is needed.
// With nothing needed it is full.
void DrawGauge(Node gauge, std::int64_t held, std::optional<std::int64_t> needed);
// The same, below a "Tip" that names what is needed. With nothing needed it says that the top is reached.
void DrawPrice(Node card, std::string_view label, std::int64_t held, std::optional<std::int64_t> needed);
// Shows the card for a price in items of the bag, with their picture. `verb` comes before their name.
void ShowItemPrice(Node card, std::string_view verb, ItemStack price);

// Labels the gold button of a track with `verb`, or quiets it once the track is at its top.
void LabelStepButton(Node button, const std::string& verb, bool atTop);

}  // namespace stillpeak
