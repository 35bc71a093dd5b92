/*
 * Moves a character through the levels of the experience table: GainExp only adds to the pool,
 * CanLevelUp tests it, and RaiseLevel, which tests nothing itself, spends it.
 */
#include "core/levels.hpp"

#include "core/load_config.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"

namespace stillpeak {
namespace {

constexpr int kExpColumn = 1;
constexpr int kFreePointsColumn = 3;

}  // namespace

int MaxLevel(const LoadConfig& tables) {
  return tables.explist.LastIndex();
}

std::int64_t ExpNeededAt(int level, const LoadConfig& tables) {
  return tables.explist[level].Int64(kExpColumn);
}

std::int64_t GainExp(PlayerCopy& player, std::int64_t count) {
  if (count > 0) {
    count = ToInt64(player.moreExp * static_cast<float>(count));
    AddTo(player.loger.allexp, count);
  } else {
    AddTo(player.loger.reduceexp, count);
  }
  AddTo(player.exp, count);
  return count;
}

bool CanLevelUp(const PlayerCopy& player, const LoadConfig& tables) {
  return player.exp >= player.maxExp && player.lv < MaxLevel(tables) &&
         static_cast<float>(player.exp) >= tables.explist[player.lv].Float(kExpColumn);
}

int RaiseLevel(PlayerCopy& player, const LoadConfig& tables) {
  // The row of the level being left grants the points, so read it before the level rises.
  const int freePoints = tables.explist[player.lv].Int(kFreePointsColumn);
  AddTo(player.lv, 1);
  AddTo(player.lvv2, player.lv);
  // Must use the old maxExp before the next line replaces it: 150 exp against 100 leaves 50.
  player.exp = SaturatingSub(player.exp, player.maxExp);
  player.maxExp = ExpNeededAt(player.lv, tables);
  player.AddSignPoint(freePoints);
  return freePoints;
}

}  // namespace stillpeak
