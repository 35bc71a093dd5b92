/*
 * Decides how a merit box shows its progress, what it holds and whether a player may claim it.
 * BoxRefusal looks for the box's ClaimKey in the player's pomieGet, and the key starts with the
 * week's number, so each week has claims of its own.
 */
#include <fmt/core.h>

#include "activities/rules/sign_in.hpp"
#include "core/item_ids.hpp"
#include "core/player.hpp"
#include "events/rules/pomie.hpp"

namespace stillpeak {
namespace {

// The silver box's equipment chest by the player's level; the gold box holds the next better one.
int ChestGrade(int level) {
  constexpr int kFromLevel[] = {281, 371, 461};
  // Counts the thresholds at or below the level: 280 gives 0, 281 gives 1 and 461 gives 3.
  // BoxRewards also reads the grade after it, so kLevelItems must reach index 4.
  return static_cast<int>(std::ranges::upper_bound(kFromLevel, level) - kFromLevel);
}

}  // namespace

std::string ClaimKey(const MeritBox& box, const PoMieBOSS& record) {
  return fmt::format("{}{}", record.lv, box.suffix);
}

std::string BoxProgressText(const MeritBox& box, std::int64_t merit, int kills) {
  // The share is of the box's whole target, not of the part after opensAt. The second box
  // therefore jumps from 0% to about 45% at 1,000,000 merit and shows 50% at 1,100,000.
  const float percent = std::min(static_cast<float>(merit) * 100 / static_cast<float>(box.merit), 100.0f);
  const std::string progress =
      merit < box.opensAt ? "0%" : fmt::format("<color=red>{}%</color>", FormatFixed(percent, 2));
  return fmt::format("第{}阶段奖励\n个人领取条件：{}/{}\n本服挑战进度：{}", box.phase, kills, box.kills,
                     progress);
}

std::array<ItemStack, 3> BoxRewards(const MeritBox& box, int level, bool secondPart) {
  using namespace item_id;
  if (secondPart) {
    return {
        {{kZhuLingStone, box.phase}, {kStarUpStone, 200 * box.phase}, {kArtifactMaterial, 1000 * box.phase}}};
  }
  const int grade = ChestGrade(level);
  const std::array<ItemStack, 3> rewards[] = {
      {{{kArtifactMaterial, 300}, {kBodyEssence, 1000}, {kStrengthGem2, 3}}},
      {{{kArtifactMaterial, 600}, {kLevelItems[grade], 1}, {kEvilGem1, 3}}},
      {{{kArtifactMaterial, 1200}, {kLevelItems[grade + 1], 1}, {kEvilGem2, 3}}}};
  // Phases count from 1 and the rows from 0, so a box's phase must be 1 to 3.
  return rewards[box.phase - 1];
}

std::string BoxRefusal(const MeritBox& box, const PoMieBOSS& record, const PlayerCopy& player, DateTime now) {
  if (!HasSignedIn(player, now)) return "需要签到之后才能领取";
  if (Contains(player.loger.pomieGet, ClaimKey(box, record))) return "已经领取过了";
  if (record.score < box.merit) return "本服当前阶段未完成，无法领取奖励\n进度达到100%可领取";
  if (player.pp.round < box.kills) return fmt::format("当前阶段需要击败{}个怪物才能领取奖励", box.kills);
  return "";
}

}  // namespace stillpeak
