#pragma once

#include <span>
#include <vector>

#include "core/table.hpp"
#include "core/table_rows.hpp"

// The normal map's stages, and the copy and boss ladders made from them.
namespace stillpeak {

inline constexpr int kFirstStage = 5'000'001;
inline constexpr int kLastStage = 5'018'001;
inline constexpr int kFirstCopy = 1'000'001;
inline constexpr int kFirstBoss = 2'000'001;

inline constexpr int kStagesPerMap = 5;
inline constexpr int kMapsListed = 12;
inline constexpr int kLadderRungs = 7;

// Beating bosses opens more of the monster table.
int OpenMonsterRows(int bossLV);

// Both skip blank rows, which `rowCount` counts too.
std::vector<Monster2> ReadStages(const Table& monsters, int rowCount);
std::vector<MapNormal> ReadMaps(const Table& maps);

// The first row with this id, or null.
const Monster2* FindMonster(std::span<const Monster2> rows, int id);

// How far a player whose next stage is `normalLV` has come. Maps are counted from 0.
struct MapProgress {
  explicit MapProgress(int normalLV);

  int firstListed = 0;
  int newest = 0;
  int stagesReached = 0;  // in the newest map, the next stage included

  int PercentCleared() const { return (stagesReached - 1) * (100 / kStagesPerMap); }
};

// The id on the lowest rung of a ladder whose next challenge is `progress`.
int LowestRung(int firstId, int progress);

int StageOfCopy(int copyId);
int StageOfBoss(int bossId);
Monster2 ChangeToCopy(Monster2 monster);
Monster2 ChangeToBOSS(Monster2 monster);

// The monster after a ladder's last rung is a god, whom nobody may challenge.
bool EndsLadder(const Monster2& monster);

}  // namespace stillpeak
