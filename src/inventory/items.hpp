#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "inventory/rules/item_stack.hpp"
#include "shell/game.hpp"

// Items by catalogue id, for every screen that pays or rewards. None of these saves.
namespace stillpeak {

struct Equipment2;
struct Item2;

std::int64_t Held(std::string_view id);

// Puts items into the bag, with the usual toast. Nothing happens for a count below 1.
void GiveItem(std::string_view id, int count);
void GiveItems(std::span<const ItemStack> reward);

// Takes the whole price, with the usual toasts, or nothing when any of it is short.
// Saying what is short is the caller's business. A count of 0 is free.
[[nodiscard]] bool PayItem(std::string_view id, int count);
[[nodiscard]] bool PayItems(std::span<const ItemStack> price);
[[nodiscard]] bool PayItems(std::initializer_list<ItemStack> price);

// Games of chance stay shut for three sign-ins after a login on a new device, so that a download cannot
// take back bad luck. True while that lasts, which it has told the player.
bool RefuseOnNewDevice();

// The name in its quality colour; the id stands in for a name that the catalogue lacks.
std::string ItemName(std::string_view id);

// These fill and show a cell made from the theme's "item-cell". A count of 0 is left out.
void DrawItem(Node cell, std::string_view id, std::int64_t count = 0);
void DrawItem(Node cell, const Item2& item, std::int64_t count = 0);
void DrawEquipment(Node cell, const Equipment2& piece);

}  // namespace stillpeak
