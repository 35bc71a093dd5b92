#pragma once

#include <string>
#include <string_view>

namespace stillpeak {

// Pays K coins, then experience, and names what arrived: "获得K币*…，经验*…".
std::string PayCoinsAndExp(int lingshi, int exp);

// Pays a daily task that is still open, and closes it.
void FinishDailyTask(bool& open, std::string_view taskName);

}  // namespace stillpeak
