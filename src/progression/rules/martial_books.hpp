#pragma once

#include <string>

namespace stillpeak {

inline constexpr int kMartialBookCount = 10;
inline constexpr int kMartialBookTopLevel = 300;

// Manual fragments for the step from this level to the next.
int MartialBookCost(int level);
// The name, level and bonus of book `index` in one line.
std::string MartialBookLabel(int index, int level);

}  // namespace stillpeak
