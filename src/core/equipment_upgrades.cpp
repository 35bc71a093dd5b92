/*
 * Raises equipment in two ways: by stars, and by levels for the two relics. RaiseStar alternates
 * between a new affix and a higher base value, while a Relic describes one special piece by its
 * slot, table and bonus field, so the same methods serve both. Both ways finish by renewing the
 * digest, which must come after the last change to the values it covers.
 */
#include "core/equipment_upgrades.hpp"

#include <fmt/core.h>

#include "core/affixes.hpp"
#include "core/equipment_generation.hpp"
#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

using namespace affix;

constexpr int kRelicCostColumn = 10;

// The order of this list decides which affix comes next. The value is read back after the grant
// because the row determines it. A piece that has all nine gains nothing, and the text is empty.
std::string AddMissingAffix(Equipment2& piece, const LoadConfig& tables) {
  for (const Affix* affix : {&kAttack, &kStrength, &kStamina, &kEndurance, &kDefence, &kLife, &kFinalHit,
                             &kAllPoints, &kWearLevel}) {
    if (affix->ValueOf(piece) > 0) continue;
    affix->Grant(piece, tables.equiplist[piece.level / kLevelsPerEquipmentRow]);
    const float value = affix->ValueOf(piece);
    return affix->label + (affix == &kFinalHit ? FormatGeneral(value * 100) + "%" : FormatGeneral(value));
  }
  return {};
}

// Expects the star to be counted already, so it sees 2, 4 or 6. A base value of 100 becomes 125,
// 156.25 and 195.31, which the message rounds down to 25%, 31% and 39%.
std::string RaiseBaseValue(Equipment2& piece) {
  constexpr const char* kLabelByFamily[] = {"基础攻击+", "基础防御+", "基础生命+"};
  // Each gain is measured against the value before the first.
  const char* gain = piece.star <= 2 ? "25%" : piece.star <= 4 ? "31%" : "39%";
  piece.BaseValue() *= 1.25f;
  return std::string(kLabelByFamily[static_cast<int>(piece.GetFamily())]) + gain;
}

}  // namespace

StarOutcome RaiseStar(Equipment2& piece, const LoadConfig& tables) {
  // Both refusals come before any change, so a refused piece stays as it was.
  if (piece.area == kSlotNames[slot::kArtifact]) return {false, "法宝暂时不支持升星"};
  if (piece.star >= kMaxStars) return {false, "星级已经升至最高！"};
  ++piece.star;
  const std::string gain =
      piece.star % 2 == 0 ? RaiseBaseValue(piece) : "成功增加一条词缀：" + AddMissingAffix(piece, tables);
  piece.mde = piece.GetMde();
  return {true, fmt::format("升星成功，当前星级为<color=red>{}星</color>\n<color=red>{}</color>", piece.star,
                            gain)};
}

constinit const Relic kArtifactRelic{
    .slot = slot::kArtifact,
    .table = &LoadConfig::artifact,
    .specialBonus = &Equipment2::finalHit,
    .iconPrefix = "F11",
    .material = item_id::kArtifactMaterial,
    .materialHint = "\n可通过普通BOSS和诸神黄昏秘境获取",
};

constinit const Relic kHiddenWeaponRelic{
    .slot = slot::kHiddenWeapon,
    .table = &LoadConfig::anqi,
    .specialBonus = &Equipment2::attackP,
    .iconPrefix = "D11",
    .material = item_id::kHiddenWeaponMaterial,
    .materialHint = "\n可以从商店或者破灭之劫秘境第四阶段的BOSS获得空冥石",
};

// The area has to be set before SetLevel, whose digest includes it.
void Relic::Make(Equipment2& piece, LogSetting2& log, const LoadConfig& tables, DateTime now) const {
  piece.made = origin::kSystem;
  piece.quality = 1;
  piece.area = kSlotNames[slot];
  piece.id = NextPieceId(log, now);
  SetLevel(piece, 1, tables);
}

// Values are replaced by those of the row, not added to. The icon changes every ten levels: an
// artifact of level 25 gets "F11" and "2".
void Relic::SetLevel(Equipment2& piece, int level, const LoadConfig& tables) const {
  const Row row = (tables.*table)[level];
  piece.level = level;
  piece.icon = iconPrefix + std::to_string(level / 10);
  piece.nick = row.View(1);
  // The list follows columns 2 to 8, where hpPoint stands before defencePoint. The counter ends at
  // 9, the column of the special bonus, so a field added or moved here shifts what follows.
  int column = 2;
  for (float* value : {&piece.baseAttack, &piece.defence, &piece.maxHp, &piece.attackPoint, &piece.hpPoint,
                       &piece.defencePoint, &piece.allPoint}) {
    *value = static_cast<float>(row.Int(column++));
  }
  piece.*specialBonus = row.Float(column);
  piece.mde = piece.GetMde();
}

// The cost stands in the row of the current level, not of the next. The last row has no level
// after it and so no cost.
std::optional<int> Relic::CostAt(int level, const LoadConfig& tables) const {
  const Table& rows = tables.*table;
  if (level >= rows.LastIndex()) return std::nullopt;
  return rows[level].Int(kRelicCostColumn);
}

}  // namespace stillpeak
