/*
 * Decides what a won stage, copy or boss pays and how a win moves the player's progress.
 * AdvanceStage alone changes the player; it raises normalLV, so PayForStage has to run before it
 * to see a first clear as one.
 */
#include "combat/rules/loot.hpp"

#include <algorithm>

#include "combat/rules/stages.hpp"
#include "core/item_ids.hpp"
#include "core/saturate.hpp"

namespace stillpeak {
namespace {

constexpr int kFirstClearFactor = 10;

constexpr std::string_view kSkillPages[] = {item_id::kGrowingCouragePage, item_id::kHeavensWrathPage,
                                            item_id::kSwordArtPage};

// Above level 100 the hang-up privilege pays through the offline collection instead.
bool PrivilegeReplacesLoot(const PlayerCopy& player) {
  return player.loger.hangvip && player.lv > 100;
}

int DropLevelAllowance(const PlayerCopy& player) {
  if (player.lv < 400) return player.loger.maxDropLv;
  return player.lv <= 1000 ? 100 : 200;
}

}  // namespace

StagePay PayForStage(const PlayerCopy& player, const Monster2& stage) {
  if (stage.id < kLastStage && stage.id >= player.normalLV) {
    return {StagePay::Kind::FirstClear, SaturatingMul(stage.lingshi, kFirstClearFactor),
            SaturatingMul(stage.exp, kFirstClearFactor)};
  }
  if (PrivilegeReplacesLoot(player)) return {StagePay::Kind::LeftToPrivilege};
  return {StagePay::Kind::Repeat, stage.lingshi / 2, stage.exp / 2};
}

bool AdvanceStage(PlayerCopy& player, int wonStage) {
  if (wonStage < player.normalLV) return true;
  if (player.normalLV > kLastStage) return false;
  player.autoMapBattle = wonStage;
  // Winning stage 7 with normalLV at 7 makes 7 the hang-up stage and 8 the next one to clear.
  player.normalLV = wonStage + 1;
  return true;
}

std::optional<int> StageDropLevel(const PlayerCopy& player, const Monster2& stage, int roll) {
  if (PrivilegeReplacesLoot(player) || roll >= player.loger.drop) return std::nullopt;
  // Level 150 with an allowance of 10 on a level 157 stage gives min(160, 157), rounded down to
  // 150.
  return std::min(SaturatingAdd(player.lv, DropLevelAllowance(player)), stage.level) / 10 * 10;
}

bool SalvagesQuality(const LogSetting2& loger, int quality) {
  // Quality counts from 1 and the list from 0; a quality outside the list is not salvaged.
  return quality >= 1 && quality <= std::ssize(loger.clearlist) && loger.clearlist[quality - 1];
}

std::array<ItemStack, 3> GetCopyGem(const Monster2& guard, Random& random) {
  const int total = LadderLootCount(guard);
  const int strength = random.Int(0, total + 1);
  const int endurance = strength < total ? random.Int(0, total - strength) : 0;
  // The rest goes to stamina, so the three add up to total: 5 may split into 2, 1 and 2.
  return {{{item_id::kStrengthGem1, strength},
           {item_id::kEnduranceGem1, endurance},
           {item_id::kStaminaGem1, total - strength - endurance}}};
}

std::array<ItemStack, 2> AnnouncedBossLoot(const Monster2& boss) {
  // Kept from going below 0, which could also make the index into kSkillPages negative. A count of
  // 4 picks the page at 4 % 3 = 1.
  const int count = std::max(LadderLootCount(boss), 0);
  return {{{item_id::kArtifactMaterial, count}, {kSkillPages[count % 3], count}}};
}

std::array<ItemStack, 2> GetBOSSProp(const Monster2& boss, const LogSetting2& loger) {
  float factor = loger.goldCard > 0 ? 1.1f : 1;
  if (loger.GemCard > 0) factor += 0.15f;
  if (loger.MaxCard > 0) factor += 0.2f;

  std::array<ItemStack, 2> loot = AnnouncedBossLoot(boss);
  // With the three cards the factor is 1.45; the skill pages stay unscaled.
  loot[0].count = ToInt(factor * static_cast<float>(loot[0].count));
  return loot;
}

}  // namespace stillpeak
