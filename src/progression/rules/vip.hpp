#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace stillpeak {

inline constexpr int kTopVip = 8;

// K coins for the step from this level to the next; nothing at the top.
std::optional<std::int64_t> VipPrice(int level);
// The benefits of this level and of the next, as the membership panel words them.
std::string VipSummary(int level);

}  // namespace stillpeak
