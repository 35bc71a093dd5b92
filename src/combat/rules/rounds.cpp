#include "combat/rules/rounds.hpp"

#include <fmt/core.h>

#include "core/number_text.hpp"

namespace stillpeak {

FightLog RunRounds(const Blow& playerBlow, const Blow& monsterBlow, int maxRounds) {
  FightLog log;
  for (int round = 0; round < maxRounds; ++round) {
    HitData& hit = log.hitlist.emplace_back();
    log.won = playerBlow(round, hit);
    if (log.won || round + 1 == maxRounds) break;
    if (monsterBlow(round, hit)) break;
  }
  return log;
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
