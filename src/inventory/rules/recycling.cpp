/*
 * Values pieces of equipment and sweeps the chosen ones out of the bag in one pass, adding up what
 * they are worth.
 */
#include "inventory/rules/recycling.hpp"

#include "core/saturate.hpp"

namespace stillpeak {

RecycleYield YieldOf(const Equipment2& piece) {
  RecycleYield yield{.pieces = 1, .coins = SaturatingMul(piece.quality, piece.level) / 2};
  // Integer division sets the steps: a red piece gives 1 stone at level 200 and 294 / 98 - 1 = 2
  // at level 294.
  if (piece.quality == kRedQuality) yield.starStones = piece.level < 200 ? 1 : piece.level / 98 - 1;
  return yield;
}

RecycleYield Recycle(Bag& bag, const PieceFilter& chosen) {
  RecycleYield total;
  std::erase_if(bag.equipmentlist, [&](const Equipment2& piece) {
    if (piece.lockItem || !chosen(piece)) return false;
    const RecycleYield yield = YieldOf(piece);
    ++total.pieces;
    AddTo(total.coins, yield.coins);
    AddTo(total.starStones, yield.starStones);
    return true;
  });
  return total;
}

int RecycleThreshold(int playerLevel, int step) {
  // The first button gives 1010 at level 1000, but 1001 + 100 + 10 = 1111 at level 1001.
  const int headStart = playerLevel > 1000 ? 100 : 0;  // where drops outgrow the character further
  return SaturatingAdd(playerLevel, headStart + 10 * (step + 1));
}

}  // namespace stillpeak
