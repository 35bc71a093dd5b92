#pragma once

#include <array>
#include <string>
#include <string_view>

namespace stillpeak {

struct PlayerCopy;

// A shape that the pet can take. It comes with a pet level or out of a gift box.
struct PetLook {
  std::string_view id;  // also the name of its model
  int level = 0;
  std::string_view box;
  int boxCount = 0;  // which of these boxes holds it
};

// In the order of the pen; the first is everybody's.
extern const std::array<PetLook, 15> kPetLooks;

bool Owns(const PlayerCopy& player, std::string_view lookId);
// Whether the pet has reached the level that gives this look.
bool HasGrownInto(const PlayerCopy& player, const PetLook& look);
std::string WayToGet(const PetLook& look);
// The look on show; the first stands in for one that this version lacks.
const PetLook& CurrentLook(const PlayerCopy& player);

}  // namespace stillpeak
