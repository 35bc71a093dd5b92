#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace stillpeak {

class DateTime;
struct PlayerCopy;

// The base honour paid each day for a place in a rank list, counted from 1.
int HonourForPlace(std::int64_t place);
// Pays that honour, raised by the month cards, and gives the message that says so.
std::string PayRankHonour(PlayerCopy& player, std::int64_t place, std::string_view listName);

// Friday to Sunday, when the PoMie world boss can be attacked.
bool IsPoMieWeekend(DateTime now);
// The combat-power race runs on the 1st to 3rd and the 15th to 17th of each month.
bool IsPowerRaceDay(DateTime now);

// Clears the daily limits, pays the sign-in's K coins and moves the weekly and half-monthly cycles on.
// Today must already be in the sign-in list. Every seventh day sets the cloud save's download lock.
void StartNewDay(PlayerCopy& player, DateTime now, int downloadLock, int coins);

}  // namespace stillpeak
