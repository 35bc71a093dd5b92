/*
 * Reads the funds of a track and takes one level on the live character, paying from the bag or a
 * counter.
 */
#include "progression/upgrade_track.hpp"

#include "core/player.hpp"
#include "inventory/items.hpp"

namespace stillpeak {

std::int64_t UpgradeTrack::Funds() const {
  return item ? Held(item) : points(Player());
}

bool UpgradeTrack::Step() const {
  const std::optional<int> cost = Cost();
  if (!cost || Funds() < *cost) return false;
  // PayItem can still refuse after the funds check, so the level is raised only once it has
  // succeeded.
  if (item && !PayItem(item, *cost)) return false;
  if (points) points(Player()) -= *cost;
  level(Player()) = Level() + 1;
  return true;
}

}  // namespace stillpeak
