#pragma once

#include <string>

#include "combat/start_battle.hpp"
#include "events/rules/entries.hpp"
#include "events/rules/raid.hpp"

// What the events' panels have in common.
namespace stillpeak {

inline constexpr char kFoughtToday[] = "已经参与过";

// A tile or a panel of the secret-realm menu.
Node InRealmMenu(std::string_view path);

// Fills and shows a page made from the layout events/listing.
void ShowListing(Node page, Listing listing);

// Draws the name and the bar of a panel made from the layout events/raid.
void DrawRaidPhase(Node panel, const RaidPhase& phase);
// Says whether today's fight is done, and what damage the player's entry holds.
void DrawRaidState(Node panel, bool foughtToday, std::string_view damageLabel, std::int64_t damage);

// A raid is fought at once, but replayed only after the server has stored its damage.
class RaidScript : public Script {
 public:
  // Replays the latest raid, unless the player has left it or started another fight meanwhile.
  void ShowLog(std::string winStr);

 protected:
  // Opens the fight panel, fights, and gives the damage dealt.
  std::int64_t Fight(FightScene scene, RaidEnemy enemy);

 private:
  FightLog log_;
  int fightNumber_ = 0;
};

}  // namespace stillpeak
