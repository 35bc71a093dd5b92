#pragma once

#include <string>

namespace stillpeak {

// Opens festival blind boxes.
struct MangHe {
  // Opens one box of that name. With `save`, for the last box of a use, it also tells how many have been
  // opened, and saves. False when it refuses.
  static bool Open(bool save, const std::string& nick);
};

}  // namespace stillpeak
