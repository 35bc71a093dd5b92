/*
 * Computes the values and shard costs of outfit pieces and writes the texts that describe them.
 * Values and costs double with each level, and names come from small tables read through Entry,
 * which tolerates an index outside them. The texts join three views of the same player data: the
 * piece itself, how many set members have reached its level, and the bonus, which follows the
 * lowest level in the set.
 */
#include "inventory/rules/divine_outfit.hpp"

#include <cmath>
#include <span>

#include <fmt/core.h>

#include "core/attributes.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"

namespace stillpeak {
namespace {

constexpr int kSetSize = 8;
constexpr float kFirstLevelPoints = 3000;
constexpr float kAllPointShare = 0.39f;
constexpr float kFirstStepShards = 50;
// A longer period stands for a skill that is off.
constexpr int kLongestBlockPeriod = 15;

std::string_view Entry(std::span<const std::string_view> names, int index, std::string_view otherwise = "") {
  // A negative index or one past the end yields `otherwise`, so callers need no range check of
  // their own. The signed size keeps the comparison correct for negative numbers.
  return index >= 0 && index < std::ssize(names) ? names[index] : otherwise;
}

long SetBonusPercent(const PlayerCopy& player) {
  // Rounding matters here, since a factor such as 1.15 has no exact binary form and cutting off
  // the fraction could show 14 instead of 15.
  return std::lround((OutfitSetBonusAt(LowestOutfitLevel(player)).factor - 1) * 100);
}

std::string_view SetSkillLevel(const PlayerCopy& player) {
  // The index is the lowest level in the set: 2 still shows Lv.0, 3 shows Lv.1, and from 8 on it
  // is MAXLV.
  constexpr std::string_view kBySetLevel[] = {"Lv.0", "Lv.0", "Lv.0",  "Lv.1",  "Lv.2", "Lv.3",
                                              "Lv.4", "Lv.5", "MAXLV", "MAXLV", "MAXLV"};
  return Entry(kBySetLevel, LowestOutfitLevel(player), "0");
}

std::string SetMembers(const PlayerCopy& player, int lv) {
  int reached = 0;
  std::string members;
  for (int index = 0; index < kSetSize; ++index) {
    const int own = player.shenZhuang[index].lv;
    // A higher level counts as reached too. Each line names the member by its own level, so a
    // mixed set shows different prefixes.
    if (own >= lv) ++reached;
    members +=
        fmt::format("\n<color={}>{}</color>", own >= lv ? "green" : "#666559", OutfitPieceName(own, index));
  }
  return fmt::format("\n【{}套装】({}/8){}", GetEquipPrefix(lv), reached, members);
}

std::string SetEffects(const PlayerCopy& player) {
  const std::string skillLine =
      player.jdfy > kLongestBlockPeriod
          ? "3级套装属性可激活"
          : fmt::format("每隔{}回合触发1次，将本次伤害降低为666\n只在关卡、副本、BOSS和灵兽塔生效",
                        player.jdfy);
  return fmt::format(
      "\n<color=yellow>【套装属性】</color>\n<color=green>全属性+{}%</color>"
      "\n<color=yellow>【套装技能】</color>\n<color=green>绝对防御{}\n{}</color>",
      SetBonusPercent(player), SetSkillLevel(player), skillLine);
}

}  // namespace

EquipShenZhuang MakeShengZhuang(int lv) {
  // Multiplies by a power of two: level 1 gives 3000 points, level 2 gives 6000 and level 3 gives
  // 12000. The all-attribute value is 39 percent of that, 1170 at level 1.
  const int points = ToInt(std::ldexp(kFirstLevelPoints, lv - 1));
  return {.attackPoint = points,
          .defencePoint = points,
          .hpPoint = points,
          .allPoint = ToInt(static_cast<float>(points) * kAllPointShare),
          .lv = lv};
}

int OutfitStepCost(int lv) {
  // Making the piece from level 0 costs 50 shards, the step from 1 to 2 costs 100, and the one
  // from 7 to 8 costs 6400.
  return ToInt(std::ldexp(kFirstStepShards, lv));
}

std::string_view GetEquipPrefix(int lv) {
  // Levels 0 and 1 share a prefix, so a piece not yet made already shows the name it will have.
  constexpr std::string_view kPrefixes[] = {"星光", "星光", "沧溟", "神舞", "霸王", "咸鱼",
                                            "天仙", "金仙", "仙王", "玄仙", "仙帝"};
  return Entry(kPrefixes, lv);
}

std::string_view GetEquipIndex(int index) {
  constexpr std::string_view kSlots[] = {"长剑", "项链", "戒指", "护腕", "头盔",
                                         "铠甲", "腰带", "战靴", "坐骑", "魂环"};
  return Entry(kSlots, index);
}

std::string OutfitPieceName(int lv, int index) {
  return fmt::format("{}の{}", GetEquipPrefix(lv), GetEquipIndex(index));
}

std::string DescribeOutfitTotals(const PlayerCopy& player) {
  // The member pointer selects which value to add up. The sum is 64 bits wide, as eight large int
  // values may not fit in one int, and the last two slots stay out of it.
  const auto total = [&](int EquipShenZhuang::*value) {
    std::int64_t sum = 0;
    for (const EquipShenZhuang& piece : std::span(player.shenZhuang).first(kSetSize)) sum += piece.*value;
    return sum;
  };
  return fmt::format("<color=#966767>基本属性</color>\n力量+{}\n体力+{}\n耐力+{}\n全属性+{}",
                     total(&EquipShenZhuang::attackPoint), total(&EquipShenZhuang::hpPoint),
                     total(&EquipShenZhuang::defencePoint), total(&EquipShenZhuang::allPoint));
}

std::string DescribeOutfitSet(const PlayerCopy& player) {
  return fmt::format("<color=#966767>套装属性</color>\n全属性+{}%\n绝对防御{}", SetBonusPercent(player),
                     SetSkillLevel(player));
}

std::string DescribeOutfitPiece(const PlayerCopy& player, int index) {
  // The index is used unchecked and must be a valid slot. The member list is measured against this
  // piece's level, whereas the effects below it depend on the set's lowest.
  const EquipShenZhuang& piece = player.shenZhuang[index];
  const std::string own = fmt::format(
      "<color=red><size=30>{}</size></color>\n【基本属性】\n<color=green>力量+{}</color>\n"
      "<color=green>体力+{}</color>\n<color=green>耐力+{}</color>\n<color=green>全属性+{}</color>",
      OutfitPieceName(piece.lv, index), piece.attackPoint, piece.hpPoint, piece.defencePoint, piece.allPoint);
  return own + SetMembers(player, piece.lv) + SetEffects(player);
}

}  // namespace stillpeak
