#pragma once

#include <array>
#include <cstdint>

namespace stillpeak::bot {

// What K coins are put aside for.
enum class Fund {
  Privileges,  // VIP levels and month cards
  Investment,
  Merchant,
  Gear,
  Enhancement,
  Gems,
  EvilGems,
  Sublimation,
  Skills,
  Pills,
  Artifact,
  HiddenWeapon,
  Body,
  Wings,
  Tiger,
  Boxes,
  Outfit,
  ZhuLing,
  Count
};

// Shares the income out, so that every track gets some and the dear things are saved up for.
class Purse {
 public:
  // Divides what has come in since the last call among the funds that are open at this level. What was
  // spent outside the funds meanwhile comes out of all of them.
  void ShareOut(std::int64_t coins, int level);
  std::int64_t In(Fund fund) const { return saved_[static_cast<int>(fund)]; }
  // False, with nothing taken, when the fund has less.
  [[nodiscard]] bool Take(Fund fund, std::int64_t price);

 private:
  std::array<std::int64_t, static_cast<int>(Fund::Count)> saved_{};
};

}  // namespace stillpeak::bot
