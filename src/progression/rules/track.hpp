#pragma once

#include <optional>

#include "core/load_config.hpp"

namespace stillpeak {

// A ladder whose levels are the rows of a table, each step with its price.
struct Track {
  enum class Price { OfLeaving, OfEntering };  // which of a step's two rows names it

  // A level beyond the table counts as its last.
  int Clamp(const LoadConfig& tables, int level) const;
  Row RowAt(const LoadConfig& tables, int level) const { return (tables.*table)[level]; }
  // What the step up from `level` costs; nothing at the top.
  std::optional<int> CostFrom(const LoadConfig& tables, int level) const;

  Table LoadConfig::*table;
  int costColumn;
  Price price;
};

inline constexpr Track kBodyTrack{&LoadConfig::qb, 7, Track::Price::OfLeaving};
inline constexpr Track kMilitaryTrack{&LoadConfig::qjx, 7, Track::Price::OfLeaving};
inline constexpr Track kHonourTrack{&LoadConfig::qry, 7, Track::Price::OfLeaving};
inline constexpr Track kPetTrack{&LoadConfig::pet, 5, Track::Price::OfLeaving};
inline constexpr Track kWingTrack{&LoadConfig::chibang, 1, Track::Price::OfEntering};
inline constexpr Track kDragonTrack{&LoadConfig::qinglong, 1, Track::Price::OfEntering};
inline constexpr Track kTigerTrack{&LoadConfig::baihu, 1, Track::Price::OfEntering};
// Its price is prestige, which is compared and never spent.
inline constexpr Track kPostTrack{&LoadConfig::joblist, 3, Track::Price::OfEntering};

}  // namespace stillpeak
