/*
 * Reads the monster and map tables and does the arithmetic between stage ids, map positions and
 * ladder rungs. A copy or boss id is first mapped to a stage id, that stage's row is looked up,
 * and ChangeToCopy or ChangeToBOSS then makes the ladder's monster from it.
 */
#include "combat/rules/stages.hpp"

#include <algorithm>
#include <cstdint>

#include "core/saturate.hpp"
#include "core/text.hpp"

namespace stillpeak {

int OpenMonsterRows(int bossLV) {
  struct Step {
    int upToBoss;
    int rows;
  };
  // The bounds are inclusive and must rise, as the first match wins: boss 2,000,170 opens 1,800
  // rows and 2,000,171 opens 2,505.
  constexpr Step kSteps[] = {{2'000'170, 1800}, {2'000'200, 2505}, {2'000'330, 3005}, {2'000'480, 4005}};
  constexpr int kAllRows = 18'005;

  for (const Step& step : kSteps) {
    if (bossLV <= step.upToBoss) return step.rows;
  }
  return kAllRows;
}

std::vector<Monster2> ReadStages(const Table& monsters, int rowCount) {
  std::vector<Monster2> stages;
  for (int i = 0; i < rowCount && monsters.HasRow(i); ++i) {
    const Row row = monsters[i];
    if (row.FieldCount() < 2) continue;
    Monster2& stage = stages.emplace_back(Monster2::FromRow(row));
    stage.lingshi = row.Int(6);
    stage.exp = row.Int(7);
  }
  return stages;
}

std::vector<MapNormal> ReadMaps(const Table& maps) {
  std::vector<MapNormal> list;
  for (const Row& row : maps) {
    if (row.FieldCount() >= 2) list.push_back(MapNormal::FromRow(row));
  }
  return list;
}

// The pointer leads into `rows`, so it lasts no longer than their storage.
const Monster2* FindMonster(std::span<const Monster2> rows, int id) {
  const auto found = std::ranges::find(rows, id, &Monster2::id);
  return found == rows.end() ? nullptr : &*found;
}

MapProgress::MapProgress(int normalLV) {
  // Stage 5,000,064 means 63 cleared: newest is 12, firstListed 1 and stagesReached 4. An id below
  // the first stage counts as none cleared.
  const int cleared = std::max(normalLV, kFirstStage) - kFirstStage;
  newest = cleared / kStagesPerMap;
  firstListed = std::max(newest + 1 - kMapsListed, 0);
  stagesReached = cleared % kStagesPerMap + 1;
}

int LowestRung(int firstId, int progress) {
  // The ladder stays at its first rung until progress passes the seventh. Then the next challenge
  // is the top rung: boss 2,000,010 puts 2,000,004 lowest.
  return std::max(progress, firstId + kLadderRungs - 1) - (kLadderRungs - 1);
}

int StageOfCopy(int copyId) {
  // Each rung lies five stages above the last: copy 1,000,001 is stage 5,000,019, and boss
  // 2,000,001 is stage 5,000,030.
  return ToInt(std::int64_t{copyId} * 5 + 14);
}

int StageOfBoss(int bossId) {
  return ToInt(std::int64_t{bossId} * 5 - 4'999'975);
}

// Works on its own copy, so the table row keeps its plain values. The id stays that of the stage.
Monster2 ChangeToCopy(Monster2 monster) {
  monster.nick += "【守卫】";
  monster.attack *= 1.61f;
  monster.defence *= 1.61f;
  monster.maxHp *= 1.61f;
  monster.lingshi = SaturatingMul(monster.lingshi, 300);
  monster.exp = SaturatingMul(monster.exp, 30);
  return monster;
}

Monster2 ChangeToBOSS(Monster2 monster) {
  monster.nick += "【BOSS】";
  monster.attack *= 2.3f;
  monster.defence *= 0.61f;
  monster.maxHp *= monster.level < 4000 ? 0.61f : 0.72f;
  monster.lingshi = SaturatingMul(monster.lingshi, 1500);
  monster.exp = SaturatingMul(monster.exp, 60);
  return monster;
}

bool EndsLadder(const Monster2& monster) {
  return Contains(monster.nick, "[神]");
}

}  // namespace stillpeak
