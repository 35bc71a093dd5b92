#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The loop that every fight runs, whatever its blows are.
namespace stillpeak {

// One round of a fight's log.
struct HitData {
  static constexpr std::string_view kNoCounter = "1";

  float pHit = 0;                    // the player's HP after the monster's blow
  float mHit = 0;                    // the monster's HP after the player's blow
  std::string pContent{kNoCounter};  // the monster's line
  std::string mContent;              // the player's line
};

struct FightLog {
  bool won = false;
  std::vector<HitData> hitlist;
};

// Strikes in a round (counted from 0) and writes its half of the record. True when the target falls.
using Blow = std::function<bool(int round, HitData& hit)>;

// Single precision can absorb every blow of a fight, which would then never end.
inline constexpr int kEndlessRounds = 100'000;

// The player strikes first. A fight still open after the player's blow number `maxRounds` is lost,
// and that blow gets no answer.
FightLog RunRounds(const Blow& playerBlow, const Blow& monsterBlow, int maxRounds = kEndlessRounds);

// The usual lines of the log.
std::string PlayerBlowLine(int round, std::string_view skill, std::string_view monster, float damage);
std::string MonsterBlowLine(int round, std::string_view monster, float damage);
std::string DefeatLine(int level, std::string_view monster);

}  // namespace stillpeak
