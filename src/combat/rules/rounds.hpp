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
  int rounds = 0;  // fought, which a long fight's log does not hold all of
  // Every round of a short fight. Of a long one the first and the last kKeptRounds, with a line
  // between them that tells how many were fought; so the replay of any fight ends within a minute.
  std::vector<HitData> hitlist;
};

inline constexpr int kKeptRounds = 50;

// Strikes in a round (counted from 0) and writes its half of the record. True when the target falls.
using Blow = std::function<bool(int round, HitData& hit)>;

// Single precision can absorb every blow of a fight, which would then never end.
inline constexpr int kEndlessRounds = 100'000;

// The player strikes first. A fight still open after the player's blow number `maxRounds` is lost,
// and that blow gets no answer.
FightLog RunRounds(const Blow& playerBlow, const Blow& monsterBlow, int maxRounds = kEndlessRounds);

// The sides of a fight that the player cannot lose. Their blows must depend on nothing but the round and
// both sides' HP, so that the loop can set the HP back and fight the last rounds again: a fight of
// millions of rounds then writes only the lines that its log keeps.
struct ProtectedFight {
  // Strikes as a Blow does, and writes the lines only when `describe` is true.
  std::function<bool(int round, HitData& hit, bool describe)> playerBlow;
  std::function<void(int round, HitData& hit, bool describe)> monsterBlow;
  std::function<void(float monsterHp, float playerHp)> setHp;
  int barLength = 1;  // the blows repeat after this many rounds, for the same HP
};

// The monster's blows never end it. It is won when the target falls, and also once `barLength` blows in
// a row have left the target's HP as it was, since then no later blow can change it either.
FightLog RunProtectedRounds(const ProtectedFight& fight);

// The usual lines of the log.
std::string PlayerBlowLine(int round, std::string_view skill, std::string_view monster, float damage);
std::string MonsterBlowLine(int round, std::string_view monster, float damage);
std::string DefeatLine(int level, std::string_view monster);

}  // namespace stillpeak
