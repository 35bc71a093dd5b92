#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace stillpeak {

inline constexpr int kTopVip = 8;

// A level's gains over no membership.
struct VipGains {
  std::string name;
  int dropPercent = 0;
  int statPercent = 0;  // of attack, defence and HP alike
  int offlineMinutes = 0;
  float secondsSaved = 0;  // on each kill while offline
};

VipGains VipGainsAt(int level);
// K coins for the step from this level to the next; nothing at the top.
std::optional<std::int64_t> VipPrice(int level);
// The benefits of this level and of the next, as the membership panel words them.
std::string VipSummary(int level);

}  // namespace stillpeak
