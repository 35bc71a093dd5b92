#pragma once

#include <cstdint>
#include <optional>

#include "progression/rules/track.hpp"
#include "shell/game.hpp"

namespace stillpeak {

// A track as the live character climbs it: where its level is kept, and what pays for a step.
struct UpgradeTrack {
  using Field = int& (*)(PlayerCopy& player);

  int Level() const { return track.Clamp(Tables(), level(Player())); }
  Row Current() const { return track.RowAt(Tables(), Level()); }
  Row Next() const { return track.RowAt(Tables(), Level() + 1); }  // at the top, the current row
  std::optional<int> Cost() const { return track.CostFrom(Tables(), Level()); }
  std::int64_t Funds() const;

  // Pays for one level and takes it. False, with nothing changed, at the top or when the funds are short.
  bool Step() const;

  Track track;
  Field level;
  const char* item = nullptr;  // paid from the bag
  Field points = nullptr;      // or else from this counter
};

}  // namespace stillpeak
