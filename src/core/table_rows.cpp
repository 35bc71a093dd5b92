/*
 * Builds typed records from text rows by column position. A missing or unreadable column becomes
 * empty text or 0, and members that are not named keep their struct's defaults.
 */
#include "core/table_rows.hpp"

#include "core/table.hpp"

namespace stillpeak {

Monster2 Monster2::FromRow(const Row& row) {
  // Only maxHp is filled; hp stays 0.
  return {.id = row.Int(0),
          .nick = row.Text(1),
          .level = row.Int(2),
          .attack = row.Float(3),
          .defence = row.Float(4),
          .maxHp = row.Float(5)};
}

MapNormal MapNormal::FromRow(const Row& row) {
  return {.id = row.Int(0), .level = row.Int(1), .nick = row.Text(2)};
}

JingJie JingJie::FromRow(const Row& row) {
  // The initialisers follow the order of the members, as C++ demands, so column 12 is read before
  // 10 and 11. A missing number gives 0 here, not the struct's 999.
  return {.minLevel = row.Int(0),
          .maxLevel = row.Int(1),
          .title = row.Text(2),
          .id = row.Int(3),
          .attackP = row.Float(4),
          .defenceP = row.Float(5),
          .hpP = row.Float(6),
          .reduceP = row.Float(7),
          .skillP = row.Float(8),
          .finalP = row.Float(9),
          .signPoint = row.Int(12),
          .reduceID = row.Text(10),
          .reduceCount = row.Int(11),
          .introduce = row.Text(13)};
}

ChengJiuItem ChengJiuItem::FromRow(const Row& row) {
  return {.id = row.Text(0),
          .type = row.Text(1),
          .introduce = row.Text(2),
          .count = row.Int(3),
          .idi = row.Text(4),
          .target = row.Int64(5),
          .show = row.Text(6)};
}

}  // namespace stillpeak
