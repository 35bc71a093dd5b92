#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/player_parts.hpp"

// The records that the players of an event share. Field names are the keys of their JSON form.
// Any client can write them, so no value in one is taken on trust.
namespace stillpeak {

struct NiHongPlayer {
  int lv = 1;
  int id = 2;
  std::string nick;
  int score = 0;                  // only carried along
  int server = 0;                 // area id
  int round = 0;                  // only carried along
  std::int64_t Whit = 0;          // damage of the latest fight
  std::vector<std::string> time;  // day keys of the fights
};

// The NiHong island, fought by all areas together. The first four fields serve only the panel's copy.
struct NiHongBOSS {
  int lv = 1;
  std::int64_t hp = 0;
  std::string nick;
  std::int64_t maxhp = 0;
  std::vector<NiHongPlayer> player;
  bool erro = false;  // under maintenance
};

struct WorldPlayer2 {
  int lv = 1;
  int id = 2;
  std::string nick;
  int server = 0;                 // area id
  std::int64_t Whit = 0;          // damage of the week
  std::vector<std::string> time;  // day keys of the fights
};

// The world boss of one level bracket. Level, HP and name serve only the panel's copy.
struct WorldBOSS2 {
  int lv = 1;
  int reset2 = 0;  // 1 from a Friday's restart until the next upload on another day
  std::int64_t hp = 0;
  std::int64_t maxhp = 0;
  std::string nick;
  bool erro = false;  // under maintenance
  std::vector<WorldPlayer2> player;
  std::vector<WorldPlayer2> old;  // last week's entries
};

// The PoMie week of one area.
struct PoMieBOSS {
  int lv = 1;              // the week's number
  std::int64_t hp = 0;     // the boss's full HP
  std::int64_t maxhp = 0;  // only carried along
  std::int64_t score = 0;  // the area's merit; the panel sums it anew
  std::vector<PoMiePlayer> player;
  bool erro = false;  // under maintenance
  bool reset = true;  // the next Monday restarts the week
};

// Sects have no boss yet; theirs would be stored in the same form.
using GangBOSS = PoMieBOSS;
using GangPlayer = PoMiePlayer;

// A sign-up for the FengYun contest.
struct FengYunPlayer2 {
  int lv = 1;
  int id = 2;
  int ce = 0;  // combat power; in and after a battle, the strength left
  std::string nick;
  int kill = 0;    // duels won
  int server = 0;  // area number
  int sign = 0;    // the camp
  std::string icon = "1";
};

// The FengYun camp contest of all areas. A season runs from one battle to the next.
struct FengYun {
  int lv = 1;          // the season's number
  bool reset = false;  // the season is ready for its battle
  FengYunPlayer2 first;
  FengYunPlayer2 second;
  FengYunPlayer2 third;
  int upCount = 0;               // entries of the last battle
  int win = 0;                   // its winning camp
  std::vector<std::string> log;  // its lines, each starting with a line break
  std::vector<FengYunPlayer2> player;
  std::vector<int> logWin;    // the winning camp of every battle
  std::string day = "-999-";  // the day of the month of the last battle
};

}  // namespace stillpeak
