/*
 * Clamps a level into its table and reads the price of the next step, which the last row lacks.
 */
#include "progression/rules/track.hpp"

#include <algorithm>

namespace stillpeak {

int Track::Clamp(const LoadConfig& tables, int level) const {
  return std::max(0, std::min(level, (tables.*table).LastIndex()));
}

std::optional<int> Track::CostFrom(const LoadConfig& tables, int level) const {
  const int from = Clamp(tables, level);
  if (!(tables.*table).HasRow(from + 1)) return std::nullopt;
  // The step from 3 to 4 is priced in row 3 for OfLeaving and in row 4 for OfEntering.
  return RowAt(tables, price == Price::OfLeaving ? from : from + 1).Int(costColumn);
}

}  // namespace stillpeak
