/*
 * Gives fight tests a view of the fight log as one text and helpers to wait on it.
 */
#pragma once

#include "core/text.hpp"
#include "shell/chat.hpp"
#include "support/journey.hpp"

namespace stillpeak {

class FightJourney : public Journey {
 protected:
  static std::string FightLogText() { return Join(At("Fight/Fighting/FightChat").Get<Chat>()->Rows(), "\n"); }

  // Closes the tips that come up meanwhile.
  void WaitForLine(const std::string& text) {
    // Gives up after 2000 waits of 0.2 seconds, 400 in all; the check below then fails and prints
    // the log.
    for (int i = 0; i < 2000 && !Contains(FightLogText(), text); ++i) Wait(0.2);
    EXPECT_THAT(FightLogText(), testing::HasSubstr(text));
    Dismiss();
  }

  void Press(const std::string& path) {
    Click("Fight/" + path);
    Dismiss();
  }

  static void Overpower(PlayerCopy& player, Bag& /*bag*/) {
    player.signAttack = player.signHP = 2'000'000'000;
  }
};

}  // namespace stillpeak
