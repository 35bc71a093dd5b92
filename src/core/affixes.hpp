#pragma once

#include "core/equipment.hpp"
#include "core/table.hpp"

namespace stillpeak {

// A bonus that a piece may carry. Its value is one column of the equipment table.
struct Affix {
  float ValueOf(const Equipment2& piece) const { return field ? piece.*field : piece.lvReduce; }

  void Grant(Equipment2& piece, const Row& row) const {
    if (field) {
      piece.*field = row.Float(column);
    } else {
      piece.lvReduce = row.Int(column);
    }
  }

  float Equipment2::*field;  // null for the one whole-number affix, lvReduce
  int column;
  const char* label;  // announces it when a star adds it
};

namespace affix {
inline constexpr Affix kAttack{&Equipment2::attack, 8, "攻击+"};
inline constexpr Affix kDefence{&Equipment2::defence, 9, "防御"};
inline constexpr Affix kLife{&Equipment2::maxHp, 10, "生命上限"};
inline constexpr Affix kStrength{&Equipment2::attackPoint, 4, "力量"};
inline constexpr Affix kEndurance{&Equipment2::defencePoint, 5, "耐力"};
inline constexpr Affix kStamina{&Equipment2::hpPoint, 6, "体力"};
inline constexpr Affix kAllPoints{&Equipment2::allPoint, 7, "所有属性"};
inline constexpr Affix kFinalHit{&Equipment2::finalHit, 11, "最终伤害"};
inline constexpr Affix kWearLevel{nullptr, 15, "穿戴等级-"};
}  // namespace affix

// The equipment table has one row for every ten levels.
inline constexpr int kLevelsPerEquipmentRow = 10;

}  // namespace stillpeak
