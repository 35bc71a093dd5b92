#pragma once

#include <functional>

#include "bot/routines.hpp"

namespace stillpeak::bot {

// The choices in which regular players differ.
struct Habits {
  Path path = Path::EnlightenFirst;
  bool keepsHangUpPrivilege = true;
};

// One sitting: the order in which a regular player does things.
class Visit {
 public:
  // `observe` is called between any two routines.
  Visit(Hands& hands, Purse& purse, Habits habits, std::function<void()> observe)
      : hands_(hands), purse_(purse), habits_(habits), observe_(std::move(observe)) {}

  // Makes the role and plays for nearly an hour.
  void PlayFirstHour();
  // Does the day's rounds, which takes a few minutes.
  void PlayRounds();

 private:
  template <class Routine, class... Arguments>
  void Do(Routine routine, Arguments&&... arguments) {
    routine(hands_, arguments...);
    observe_();
  }

  void GrowStronger();
  void Spend();

  Hands& hands_;
  Purse& purse_;
  Habits habits_;
  std::function<void()> observe_;
};

}  // namespace stillpeak::bot
