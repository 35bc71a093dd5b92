#pragma once

#include <string>
#include <vector>

#include "core/player.hpp"
#include "core/table_rows.hpp"

namespace stillpeak {

class StartBattle2;

// What sets the copy ladder and the boss ladder apart.
struct Ladder {
  const char* tab;
  const char* page;
  const char* noun;  // as the messages call one rung
  int firstId;
  int PlayerCopy::*progress;  // the id to challenge next
  std::vector<int> LogSetting2::*sweptToday;
  bool RiChang2::*dailyTask;
  int (*stageOf)(int id);
  Monster2 (*strengthen)(Monster2 stage);
  std::string (*title)(int id, const Monster2& monster);
  void (*giveLoot)(const Monster2& monster);
  bool (StartBattle2::*sweep)(int id, bool toast);
};

extern const Ladder kCopyLadder;
extern const Ladder kBossLadder;

}  // namespace stillpeak
