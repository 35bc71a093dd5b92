/*
 * Reads achievements from their table, measures them against the player and records those claimed.
 * `AchievementProgress` picks the figure for the category, `IsReached` compares it with the
 * target, and `AchievementRefusal` joins that with `IsClaimed`. `RecordAchievement` adds the id to
 * the very list that `IsClaimed` searches, so it must come after an empty refusal.
 */
#include "activities/rules/achievements.hpp"

#include <fmt/core.h>

#include "core/number_text.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "core/table.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

constexpr int kColumns = 7;

// A ladder's progress is near the level of its present stage.
struct LadderScale {
  // For a boss stage of 2,000,004 this gives 60 + 3 * 10 = 90. The id is widened first so that the
  // arithmetic is done in 64 bits.
  std::int64_t At(int stageId) const { return start + (std::int64_t{stageId} - firstStageId) * step; }

  int firstStageId;
  int start;
  int step;
};

constexpr LadderScale kNormalMap{5'000'001, 0, 2};
constexpr LadderScale kBosses{2'000'001, 60, 10};
constexpr LadderScale kCopies{1'000'001, 40, 10};

// The table's `type` column.
enum Category {
  kStages,
  kBoss,
  kCopy,
  kTower,
  kPower,
  kSpending,
  kVip,
  kSignIns,
  // Type 8 has no name here, so a row with it falls to the default and makes no progress.
  kLevel = 9,
  kMerit,
  kKills
};

}  // namespace

std::vector<ChengJiuItem> AchievementsOf(const Table& table, std::string_view type) {
  std::vector<ChengJiuItem> achievements;
  for (const Row& row : table) {
    if (row.View(1) == type && row.FieldCount() >= kColumns)
      achievements.push_back(ChengJiuItem::FromRow(row));
  }
  return achievements;
}

bool GivesIcon(const ChengJiuItem& achievement) {
  return achievement.idi == "头像";
}

bool IsClaimed(const ChengJiuItem& achievement, const PlayerCopy& player) {
  return Contains(GivesIcon(achievement) ? player.loger.iconlist : player.loger.sidelist, achievement.id);
}

std::int64_t AchievementProgress(const ChengJiuItem& achievement, const PlayerCopy& player) {
  // A type that is not a number becomes -1, which also ends in the default.
  switch (ParseInt(achievement.type).value_or(-1)) {
    case kStages: return kNormalMap.At(player.autoMapBattle);
    case kBoss: return kBosses.At(player.bossLV);
    case kCopy: return kCopies.At(player.copyLV);
    case kTower: return player.lingshouLV;
    case kPower: return player.CE3;
    // The spending is kept as a negative figure and is negated to count upwards.
    case kSpending: return ToInt64(-player.loger.reducelingshi);
    case kVip: return player.vip;
    case kSignIns: return player.SignInDays();
    case kLevel: return player.lv;
    case kMerit: return player.loger.dpmScore;
    case kKills: return player.killdog;
    default: return 0;
  }
}

// Equality is enough, unlike the ascension's steps, which must be exceeded.
bool IsReached(const ChengJiuItem& achievement, const PlayerCopy& player) {
  return AchievementProgress(achievement, player) >= achievement.target;
}

std::string AchievementRefusal(const ChengJiuItem& achievement, const PlayerCopy& player) {
  // Looked at before the progress, so an owned icon or frame is reported as claimed even if the
  // target is not met.
  if (IsClaimed(achievement, player)) return GivesIcon(achievement) ? "已经领取过了1" : "已经领取过了2";
  if (IsReached(achievement, player)) return "";
  return fmt::format("{}\n此成就未达成{}/{}", achievement.introduce,
                     ConvertNum2(static_cast<float>(AchievementProgress(achievement, player))),
                     ConvertNum2(static_cast<float>(achievement.target)));
}

// Checks nothing itself: a second call would book the count again and list the id twice.
void RecordAchievement(const ChengJiuItem& achievement, PlayerCopy& player) {
  AddTo(player.loger.cjCount, achievement.count);
  (GivesIcon(achievement) ? player.loger.iconlist : player.loger.sidelist).push_back(achievement.id);
}

}  // namespace stillpeak
