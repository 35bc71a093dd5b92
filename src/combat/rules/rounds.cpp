#include "combat/rules/rounds.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/core.h>

#include "core/number_text.hpp"

namespace stillpeak {
namespace {

// Keeps the first rounds of a fight as they come and the latest ones in a ring, so that a fight of
// millions of rounds needs no more memory than one of a hundred.
class BoundedLog {
 public:
  HitData& Begin(int round) {
    if (round < kKeptRounds) return head_.emplace_back();
    if (ring_.empty()) ring_.resize(kRingSize);
    HitData& hit = ring_[Slot(round)];
    hit = HitData{};
    return hit;
  }

  FightLog Finish(bool won, int rounds) && {
    FightLog log{.won = won, .rounds = rounds, .hitlist = std::move(head_)};
    const int tailStart = TailStart(rounds);
    if (tailStart > kKeptRounds) log.hitlist.push_back(Gap(rounds, tailStart));
    for (int round = tailStart; round < rounds; ++round) log.hitlist.push_back(std::move(ring_[Slot(round)]));
    return log;
  }

  // The first of the last rounds kept of a fight of `rounds`.
  static int TailStart(int rounds) { return std::max(kKeptRounds, rounds - kKeptRounds); }

  // A round that the log still holds.
  const HitData& At(int round) const { return round < kKeptRounds ? head_[round] : ring_[Slot(round)]; }

 private:
  // The kept rounds of the tail and the round before them, whose HP the gap line shows.
  static constexpr int kRingSize = kKeptRounds + 1;

  static std::size_t Slot(int round) { return static_cast<std::size_t>((round - kKeptRounds) % kRingSize); }

  HitData Gap(int rounds, int tailStart) const {
    const HitData& before = At(tailStart - 1);
    HitData gap{.pHit = before.pHit, .mHit = before.mHit};
    gap.mContent = fmt::format("<color=yellow>……此战共{}回合，中间{}回合从略……</color>", rounds,
                               tailStart - kKeptRounds);
    return gap;
  }

  std::vector<HitData> head_;
  std::vector<HitData> ring_;
};

bool SameHp(float before, float after) {
  return before == after || (std::isnan(before) && std::isnan(after));
}

}  // namespace

FightLog RunRounds(const Blow& playerBlow, const Blow& monsterBlow, int maxRounds) {
  BoundedLog log;
  bool won = false;
  int round = 0;
  while (round < maxRounds) {
    HitData& hit = log.Begin(round);
    won = playerBlow(round, hit);
    ++round;
    if (won || round == maxRounds || monsterBlow(round - 1, hit)) break;
  }
  return std::move(log).Finish(won, round);
}

FightLog RunProtectedRounds(const ProtectedFight& fight) {
  BoundedLog log;
  float hpBefore = std::numeric_limits<float>::quiet_NaN();
  int unchangedBlows = 0;
  int round = 0;
  // The float HP can take only so many values, so the fight ends long before the count runs out.
  while (round < std::numeric_limits<int>::max()) {
    const bool describe = round < kKeptRounds;
    HitData& hit = log.Begin(round);
    const bool fell = fight.playerBlow(round, hit, describe);
    unchangedBlows = round > 0 && SameHp(hpBefore, hit.mHit) ? unchangedBlows + 1 : 0;
    hpBefore = hit.mHit;
    ++round;
    if (fell || unchangedBlows >= fight.barLength) break;
    fight.monsterBlow(round - 1, hit, describe);
  }

  // The rounds after the head were fought without their lines. Fights the kept ones again from the HP
  // that the round before them left, this time with their lines.
  const int tailStart = BoundedLog::TailStart(round);
  if (tailStart < round) {
    const HitData& before = log.At(tailStart - 1);
    fight.setHp(before.mHit, before.pHit);
    for (int again = tailStart; again < round; ++again) {
      HitData& hit = log.Begin(again);
      fight.playerBlow(again, hit, /*describe=*/true);
      if (again + 1 < round) fight.monsterBlow(again, hit, /*describe=*/true);
    }
  }
  return std::move(log).Finish(/*won=*/true, round);
}

std::string PlayerBlowLine(int round, std::string_view skill, std::string_view monster, float damage) {
  return fmt::format("[{}]你使用{}对{}造成了<color=red>{}</color>点伤害", round, skill, monster,
                     ConvertNum2(damage));
}

std::string MonsterBlowLine(int round, std::string_view monster, float damage) {
  return fmt::format("[{}]{}对你造成了<color=green>{}</color>点伤害", round, monster, ConvertNum2(damage));
}

std::string DefeatLine(int level, std::string_view monster) {
  return fmt::format("你被 Lv.{}{} 击败", level, monster);
}

}  // namespace stillpeak
