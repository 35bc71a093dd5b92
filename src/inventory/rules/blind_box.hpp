#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "inventory/rules/item_stack.hpp"

namespace stillpeak {

struct PlayerCopy;

struct BoxPrize {
  enum class Kind { Random, Grand, PetLook, Nothing };

  Kind kind = Kind::Nothing;
  int opened = 0;               // boxes of this name, this one included
  ItemStack items{};            // for the caller to put into the bag
  std::string_view petTitle{};  // of a PetLook, which the player owns already
};

bool IsBlindBox(std::string_view nick);

// Draws the luck, counts the box and picks its prize. Nothing for a name that is no blind box.
std::optional<BoxPrize> OpenBlindBox(PlayerCopy& player, std::string_view nick);

}  // namespace stillpeak
