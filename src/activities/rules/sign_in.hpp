#pragma once

#include <span>
#include <string>

namespace stillpeak {

class DateTime;
struct PlayerCopy;

bool HasSignedIn(const PlayerCopy& player, DateTime day);

// What a day's sign-in is worth, month cards included.
struct SignInPay {
  int coins = 0;
  int downloadLock = 0;  // of the cloud save; only every seventh sign-in stores it
  std::string detail;    // where the coins come from, for the player
};

// Enters the day in the sign-in list and takes a day from each month card. The daily reset pays.
SignInPay RecordSignIn(PlayerCopy& player, DateTime now);

// The greetings to choose from; none outside the festival.
std::span<const char* const> NewYearGreetings(DateTime now);
std::span<const char* const> NationalDayGreetings(DateTime now);

}  // namespace stillpeak
