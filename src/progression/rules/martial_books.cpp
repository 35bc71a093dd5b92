/*
 * Prices the level steps of the martial books and words the label that shows a book's bonus.
 */
#include "progression/rules/martial_books.hpp"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "core/saturate.hpp"

namespace stillpeak {
namespace {

struct Book {
  const char* name;
  const char* bonus;
  int perLevel;
  const char* unit = "";
};

// Only the first four count in ComputeAttributes.
constexpr Book kBooks[kMartialBookCount] = {
    {"移花接木", "力量", 900},
    {"九阳神功", "体力", 900},
    {"葵花宝典", "耐力", 900},
    {"六脉神剑", "所有属性", 350},
    {"九阴真经", "角色装备基础属性", 1, "%"},
    {"易筋经", "力量", 500},
    {"降龙十八掌", "力量", 500},
    {"打狗棒法", "力量", 500},
    {"乾坤大挪移", "力量", 500},
    {"北冥神功", "力量", 500},
};

}  // namespace

int MartialBookCost(int level) {
  const int from = std::max(level, 0);
  // The integer division raises this rate only at full tens, while the factor below is fractional:
  // level 25 costs 2.5 * 700 + 3000 = 4750.
  const float perTenLevels = static_cast<float>(from / 10 * std::int64_t{100} + 500);
  return ToInt(static_cast<float>(from) / 10 * perTenLevels + 3000);
}

// The index must lie in 0 to 9. The product is widened to 64 bits so that a huge level cannot
// overflow it.
std::string MartialBookLabel(int index, int level) {
  const Book& book = kBooks[index];
  return fmt::format("{}Lv.{}  {}+{}{}", book.name, level, book.bonus, std::int64_t{level} * book.perLevel,
                     book.unit);
}

}  // namespace stillpeak
