#pragma once

#include <cstdint>
#include <string>

// Rows of the configuration tables as records.

namespace stillpeak {

class Row;

struct Monster2 {
  // Reads the columns that every monster table starts with: id, name, level, attack, defence, maximum HP.
  static Monster2 FromRow(const Row& row);

  int id = 0;
  std::string nick;
  int level = 0;
  float attack = 0;
  float defence = 0;
  float hp = 0;
  float maxHp = 0;
  int lingshi = 0;  // the reward: K coins, or what its table pays in their place
  int exp = 0;
  std::string introduce;
};

// A monster whose HP is too large for a float to count exactly.
struct WorldBOSSMonster {
  int id = 0;
  std::string nick;
  int level = 0;
  float attack = 0;
  float defence = 0;
  std::int64_t hp = 0;
  std::int64_t maxHp = 0;
  int lingshi = 0;
  int exp = 0;
  std::string introduce;
};

// A map of the normal ladder, or the heading of a copy or boss stage.
struct MapNormal {
  static MapNormal FromRow(const Row& row);

  int id = 0;
  int level = 0;
  std::string nick;
  std::string introduce;
};

// A realm. The bonuses are fractions.
struct JingJie {
  static JingJie FromRow(const Row& row);

  int minLevel = 999;
  int maxLevel = 999;
  std::string title;
  int id = 0;
  float attackP = 0;
  float defenceP = 0;
  float hpP = 0;
  float reduceP = 0;
  float skillP = 0;
  float finalP = 0;
  int signPoint = 0;  // free points granted on leaving it
  std::string reduceID;
  int reduceCount = 999;  // step items needed to enter it
  std::string introduce;
};

// An achievement.
struct ChengJiuItem {
  static ChengJiuItem FromRow(const Row& row);

  std::string id;  // also that of the head icon or frame it gives
  std::string type;
  std::string introduce;
  int count = 0;    // potential pills paid
  std::string idi;  // "头像" when it gives a head icon, else it gives a frame
  std::int64_t target = 0;
  std::string show;  // "1" when the frame panel lists its frame
};

}  // namespace stillpeak
