#pragma once

#include <cstdint>
#include <optional>

#include "core/table.hpp"
#include "core/table_rows.hpp"

namespace stillpeak {

// A floor of the spirit-beast tower.
struct TowerFloor {
  Monster2 monster;  // its `lingshi` counts body-refining essence
  std::int64_t clearExp = 0;
  int clearSoul = 0;  // the sweep's essence
};

// Nothing once the top floor is cleared.
std::optional<TowerFloor> NextFloor(const Table& tower, int floorsCleared);
// A count beyond the table gives the top floor.
TowerFloor LastClearedFloor(const Table& tower, int floorsCleared);

}  // namespace stillpeak
