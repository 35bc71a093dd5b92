#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "bot/chronicle.hpp"

namespace stillpeak::bot {

struct CareerOptions {
  std::filesystem::path dataFolder;  // without a role in it
  int days = 365;
  // Chooses the luck, the first day, the hours of the visits and the path through the realms: odd seeds
  // seek enlightenment first, even ones level first.
  std::uint64_t seed = 1;
  bool withoutPrivilege = false;  // switches the hang-up privilege off, which a new role has on
  std::function<void(int number, const Day& day)> onDayEnd;
};

// Plays a new role day after day, morning and evening, with the game closed in between.
// Throws DriverError, with the day in its text, when a press fails or the game reports a fault.
Chronicle PlayCareer(const CareerOptions& options);

}  // namespace stillpeak::bot
