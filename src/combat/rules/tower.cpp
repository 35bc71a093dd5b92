/*
 * Reads tower floors from table rows, where the count of cleared floors is also the index of the
 * next one.
 */
#include "combat/rules/tower.hpp"

#include <algorithm>

namespace stillpeak {
namespace {

TowerFloor ReadFloor(const Row& row) {
  TowerFloor floor{.monster = Monster2::FromRow(row), .clearExp = row.Int64(8), .clearSoul = row.Int(9)};
  // Experience comes before lingshi here, the reverse of the columns in ReadStages.
  floor.monster.exp = row.Int(6);
  floor.monster.lingshi = row.Int(7);
  return floor;
}

}  // namespace

std::optional<TowerFloor> NextFloor(const Table& tower, int floorsCleared) {
  if (!tower.HasRow(std::max(floorsCleared, 0))) return std::nullopt;
  return ReadFloor(tower[floorsCleared]);
}

TowerFloor LastClearedFloor(const Table& tower, int floorsCleared) {
  // Widened first, so that the subtraction cannot overflow.
  return ReadFloor(tower[std::int64_t{floorsCleared} - 1]);
}

}  // namespace stillpeak
