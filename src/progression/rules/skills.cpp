/*
 * Sets the limits, prices and wording of the skills. FindSkill matches a slot's id against
 * kSkills, and its null result makes the callers treat the slot as a plain attack. UpgradeTermsOf
 * goes through the refusals first and names pages, priced by SkillPageCost, only when none
 * applies. Upgrades go by the slot's own level, while the long description adds the extra levels
 * from skillMoreLv.
 */
#include "progression/rules/skills.hpp"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "combat/rules/sword_arts.hpp"
#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

constexpr int kTopLevel = 100;
constexpr int kWrathTopLevel = 50;
constexpr int kWrathGatedLevel = 30;
constexpr int kWrathGateStage = 1'000'199;  // of the copy ladder, shown as Lv.2005

struct Skill {
  std::string_view id;
  std::string_view page;
  int extraLevelIndex;  // into PlayerCopy::skillMoreLv
  // Empty for the sword art, whose name NameAt takes from SwordArtName.
  std::string_view name;
  std::string_view shortName;
};

constexpr Skill kSkills[] = {
    {item_id::kSwordArt, item_id::kSwordArtPage, 2, "", "<color=green>剑法</color>"},
    {item_id::kHeavensWrath, item_id::kHeavensWrathPage, 0, "天罚", "<color=red>天罚</color>"},
    {item_id::kGrowingCourage, item_id::kGrowingCouragePage, 1, "越战越勇", "<color=blue>越战</color>"},
};

// Null for a plain attack.
const Skill* FindSkill(const SkillInfo& slot) {
  const Skill* skill = std::ranges::find(kSkills, std::string_view(slot.id), &Skill::id);
  return skill != std::end(kSkills) ? skill : nullptr;
}

// The sword art takes a new name at every level.
std::string_view NameAt(const Skill& skill, int level) {
  return skill.id == item_id::kSwordArt ? SwordArtName(level) : skill.name;
}

std::string EffectAt(const Skill& skill, int level, const LoadConfig& tables) {
  if (skill.id == item_id::kSwordArt) {
    // Level 1 reads 120%. The sum is done in 64 bits because GetSkillIntroduce may pass a level
    // saturated at the limit of int.
    return fmt::format("对目标造成{}%攻击伤害，每次升级增加10%攻击", 10 * std::int64_t{level} + 110);
  }
  if (skill.id == item_id::kHeavensWrath) {
    return fmt::format(
        "无视目标防御，附加目标总血量{}%最大生命值，并且追加角色最大生命值200%的真实伤害，每次升级增加0.5%伤害。",
        FormatGeneral(0.5f * level));
  }
  return tables.Item(skill.id).introduce;
}

}  // namespace

SkillUpgrade UpgradeTermsOf(const SkillInfo& skill, const PlayerCopy& player) {
  constexpr std::string_view kAtTop = "该技能已经达到满级";
  if (skill.level >= kTopLevel) return {.refusal = kAtTop};
  if (skill.id == item_id::kHeavensWrath) {
    // Steps from levels below 30 are open to everybody, those from 30 to 49 need the copy stage,
    // and at 50 this skill ends although the others go on to 100.
    if (skill.level >= kWrathGatedLevel && player.copyLV < kWrathGateStage) {
      return {.refusal = "该技能已经达到满级\n副本等级达到Lv.2005可继续升级"};
    }
    if (skill.level >= kWrathTopLevel) return {.refusal = kAtTop};
  }
  const Skill* known = FindSkill(skill);
  if (!known) return {.refusal = "普通攻击不能升级"};
  return {.pages = {known->page, SkillPageCost(skill.level)}};
}

// The price goes by the level being left, in bands: 20 costs 1010, 21 costs 1300, 30 costs 4000,
// 31 costs 4500, 49 costs 13'500, 50 costs 15'000 and 61 costs 32'000. Levels outside 1 to 100 get
// the fixed 999, which also keeps the array index in range.
int SkillPageCost(int level) {
  constexpr int kEarlyCosts[] = {10,  20,  30,  40,  50,  70,  90,  110, 130, 150,
                                 200, 250, 310, 380, 460, 550, 650, 760, 880, 1010};
  constexpr int kCostOffTheScale = 999;
  if (level < 1 || level > kTopLevel) return kCostOffTheScale;
  if (level <= 20) return kEarlyCosts[level - 1];
  if (level <= 30) return 1300 + 300 * (level - 21);
  if (level <= 49) return 4500 + 500 * (level - 31);
  if (level <= 60) return 15'000 + 1500 * (level - 50);
  return 32'000 + 2000 * (level - 61);
}

std::string GetSkillNick(const SkillInfo& sk, const PlayerCopy& player) {
  const Skill* skill = FindSkill(sk);
  if (!skill) return "普通攻击";
  // Own and extra levels stay apart here: 5 with 2 extra reads Lv.5+2 and takes the name of level
  // 5, while GetSkillIntroduce describes level 7.
  return fmt::format("Lv.{}<color=red>+{}</color>{}", sk.level, player.skillMoreLv[skill->extraLevelIndex],
                     NameAt(*skill, sk.level));
}

std::string GetSkillIntroduce(const SkillInfo& sk, const PlayerCopy& player, const LoadConfig& tables) {
  const Skill* skill = FindSkill(sk);
  if (!skill) return "\n普通的一次攻击";
  const int level = SaturatingAdd(sk.level, player.skillMoreLv[skill->extraLevelIndex]);
  return fmt::format("\nLv.{}<color=orange>{}</color>：{}", level, NameAt(*skill, level),
                     EffectAt(*skill, level, tables));
}

std::string_view GetSkillShort(const SkillInfo& ski) {
  const Skill* skill = FindSkill(ski);
  return skill ? skill->shortName : "普攻";
}

std::string ViewSkillShort(const SkillBar& lili) {
  std::vector<std::string> names;
  // Plain attacks are named too, so the text has one name for each slot.
  for (const SkillInfo& slot : lili) names.emplace_back(GetSkillShort(slot));
  return Join(names, ">");
}

}  // namespace stillpeak
