#pragma once

#include <optional>
#include <string_view>

namespace stillpeak {

// Area number n travels as the area id kAreaIdBase + n.
inline constexpr int kAreaIdBase = 20000;
// Area 1000 would share its PoMie key with the NiHong island.
inline constexpr int kLastArea = 999;

constexpr bool IsPlayerArea(int areaId) {
  return areaId > kAreaIdBase && areaId <= kAreaIdBase + kLastArea;
}

// The first rule of the account panel that a name and password break, worded for the player;
// nothing when they are fine.
std::optional<std::string_view> CredentialsFault(std::string_view account, std::string_view password);

}  // namespace stillpeak
