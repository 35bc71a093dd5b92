/*
 * Builds the detail text of a piece as rich text, line by line. DescribeEquipment writes the
 * heading, power and wearing level, then appends the parts made by the helpers: comparison, base
 * value, affixes and gems. Helpers return an empty text when they have nothing to show, so their
 * results are appended without a check. Strengthening and gems are read from the player's slot,
 * not from the piece.
 */
#include "core/equipment_text.hpp"

#include <utility>

#include <fmt/core.h>

#include "core/attributes.hpp"
#include "core/load_config.hpp"
#include "core/number_text.hpp"
#include "core/player.hpp"
#include "core/quality_color.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

// Nothing is worn in the slot if no area matches, and the comparison is then left out. An equal
// piece counts as a gain of 0 and gets the upward arrow. The arrow carries the sign, so a loss is
// negated before it is formatted.
std::string Comparison(const Equipment2& piece, const PlayerCopy& player) {
  const Equipment2* worn = nullptr;
  for (const Equipment2& candidate : player.equipList) {
    if (candidate.area == piece.area) worn = &candidate;
  }
  if (!worn) return {};
  const float gain = piece.CombatPower() - worn->CombatPower();
  if (gain >= 0) return fmt::format("<color=red>↑{}</color>", ConvertNum0(gain));
  return fmt::format("<color=green>↓{}</color>", ConvertNum0(-gain));
}

std::string BaseLines(const Equipment2& piece, int strengthened, const LoadConfig& tables) {
  // Indexed by the number of the Family value, so the rows must keep the order Attack, Defence,
  // Life.
  constexpr std::pair<const char*, const char*> kTextsByFamily[] = {{"[攻击]", "<color=#ee0099>基础攻击:"},
                                                                    {"[防御]", "<color=#ee0099>基础防御:"},
                                                                    {"[生命]", "<color=#ee0099>基础生命:"}};
  const auto [tag, label] = kTextsByFamily[static_cast<int>(piece.GetFamily())];
  // With a multiplier of 1.5 and a base value of 200, the line shows 300 and the note after it
  // +50%.
  const float multiplier = EnhancementMultiplier(strengthened, tables);
  std::string text = fmt::format("\n类别：{}{}\n{}{}</color>", piece.area, tag, label,
                                 ToInt64(multiplier * piece.BaseValue()));
  if (strengthened > 0) text += fmt::format("<color=#66ccff> +{}%", FormatFixed((multiplier - 1) * 100, 0));
  return text;
}

// The shown number is higher than the stored one: an attack of 10 with an offset of 2 reads 10 + 2
// + 3 = 15. The zhuling bonus is only noted beside it, as +30% for level 3, and is not multiplied
// in.
std::string FlatAffixLines(const Equipment2& piece, int displayOffset) {
  const std::pair<const char*, float> affixes[] = {
      {"\n<color=green>攻击 +", piece.attack},
      {"\n<color=green>防御 +", piece.defence},
      {"\n<color=green>生命 +", piece.maxHp},
      {"\n<color=green>力量 +", piece.attackPoint},
      {"\n<color=green>耐力 +", piece.defencePoint},
      {"\n<color=green>体力 +", piece.hpPoint},
      {"\n<color=#ccff00ff>所有属性 +", piece.allPoint},
  };
  std::string text;
  for (const auto& [start, value] : affixes) {
    if (value <= 0) continue;
    text += fmt::format("{}{}</color>", start, ToInt64(value + displayOffset + 3));
    if (piece.zhuling > 0)
      text += fmt::format("  <color=blue>+{}%</color>", SaturatingMul(piece.zhuling, 10));
  }
  return text;
}

// A fraction of 0.125 shows as 12.5%. `start` must open the colour tag that is closed here.
std::string PercentLine(std::string_view start, float fraction) {
  return fraction > 0 ? fmt::format("{}{}%</color>", start, FormatFixed(fraction * 100, 1)) : "";
}

// Sockets are counted from 0 in the data but shown from 1.
std::string GemLines(const GemStone2& sockets, const LoadConfig& tables) {
  std::string text;
  for (int i = 0; i < kSocketCount; ++i) {
    if (sockets.Att(i) > 0) text += fmt::format("\n孔{0}: {1}", i + 1, tables.ColoredName(sockets.Id(i)));
  }
  return text;
}

}  // namespace

std::string DescribeEquipment(const Equipment2& piece, PiecePlace place, const PlayerCopy& player,
                              const LoadConfig& tables, int displayOffset) {
  // A piece without a known area gives a negative slot, which must not index the player's lists;
  // both uses below check for it.
  const int slot = piece.GetEquipIndex() - 1;
  // A bag piece therefore shows the strengthening of the slot it would be worn in.
  const int strengthened = slot >= 0 ? player.strongList[slot] : 0;

  std::string text = strengthened > 0 ? fmt::format("+{} <size=30>", strengthened) : "";
  text += fmt::format("{}</size>\n战力：{}", GetQualityColor(piece), ConvertNum2(piece.CombatPower()));
  if (place == PiecePlace::Bag && player.loger.contrast) text += Comparison(piece, player);
  text += fmt::format("</size>\n穿戴等级：{}", piece.level);
  text += BaseLines(piece, strengthened, tables);
  text += FlatAffixLines(piece, displayOffset);
  text += PercentLine("\n<color=#ccff00ff>最终伤害 +", piece.finalHit);
  text += PercentLine("\n<color=#66ccff>伤害减免 +", piece.reduce);
  text += PercentLine("\n<color=#66ccff>技能伤害 +", piece.skillHit);
  if (piece.lvReduce > 0) text += fmt::format("\n<color=green>穿戴等级 -{}</color>", piece.lvReduce);
  text += PercentLine("\n<color=#ccff00ff>攻击 +", piece.attackP);
  if (place == PiecePlace::Worn && slot >= 0) text += GemLines(player.gemList[slot], tables);
  return text;
}

}  // namespace stillpeak
