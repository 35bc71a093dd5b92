#pragma once

#include <optional>

// What star-up, ZhuLing and reforging cost, and what reforging gives.
namespace stillpeak {

class Table;
struct Equipment2;

inline constexpr int kMaxZhuLing = 30;
inline constexpr int kReforgesFromLevel = 400;  // of the piece

// Stones for the next star; nothing when there is no next.
std::optional<int> StarCost(const Equipment2& piece);
// Stones for the next ZhuLing level.
int ZhuLingCost(const Equipment2& piece);

struct ReforgeTerms {
  int lead = 0;  // levels by which the old piece must be above the character
  int stones = 0;
  int targetLevel = 0;

  bool operator==(const ReforgeTerms&) const = default;
};

// Rows of `overrides` are "distance^level": from level 500, a character that far below reforges to that
// level.
ReforgeTerms ReforgeTermsAt(int playerLevel, const Table& overrides);

}  // namespace stillpeak
