// Wearing, reforging and recycling pieces, and what is spent on the worn ones.

#include <algorithm>
#include <cmath>

#include "bot/routines.hpp"
#include "core/item_ids.hpp"
#include "inventory/rules/bag_order.hpp"
#include "inventory/rules/upgrade_terms.hpp"
#include "inventory/rules/wearing.hpp"

namespace stillpeak::bot {
namespace {

constexpr int kStarLevel = 120;
constexpr int kReforgeLevel = 400;
constexpr int kZhuLingLevel = 500;
// Stars are lost with their piece, so it gives way only to one this much better.
constexpr float kGainWorthStars = 1.3f;
constexpr float kLevelGainWorthReforging = 1.2f;
constexpr std::size_t kTidyBagSize = 100;
// The level from which each quality, green first, is recycled as it drops.
constexpr int kScrapFromLevel[] = {25, 25, 60, 200};

// A piece's BaseValue is taken here to hold a factor of 1.25 for each full pair of stars, which
// this divides out. The integer division drops an odd star: with 5 stars the exponent is 2 and the
// value is divided by 1.5625.
float BaseWithoutStars(const Equipment2& piece) {
  return piece.BaseValue() / std::pow(1.25f, static_cast<float>(piece.star / 2));
}

bool IsWorthWearing(const Equipment2& piece, const Equipment2& worn) {
  // The piece's level may be lowered by its lvReduce: a level 200 piece with a reduction of 20 can
  // be worn from level 180.
  if (Me().lv < piece.level - piece.lvReduce) return false;
  // While the worn piece has no stars, nothing is lost by a swap, so a higher CombatPower is
  // enough, but then only starless pieces are considered.
  if (worn.star == 0) return piece.star == 0 && piece.CombatPower() > worn.CombatPower();
  // Both sides are compared as if starless, so stars can't hide a weak base. Over a worn base of
  // 100, a base of 120 is refused and one of 140 accepted.
  return BaseWithoutStars(piece) >= kGainWorthStars * BaseWithoutStars(worn);
}

// Picks by ce among the pieces that pass the test, and keeps the first of equals. The result
// points into the bag's own list, so it holds only as long as that list stays unchanged; it is
// null when nothing suits.
template <class Test>
const Equipment2* BestInBag(int slot, Test suits) {
  const Equipment2* best = nullptr;
  for (const Equipment2& piece : MyBag().equipmentlist) {
    if (SlotOf(piece) == slot && suits(piece) && (!best || piece.ce > best->ce)) best = &piece;
  }
  return best;
}

void OpenBagPiece(Hands& hands, const Equipment2* piece) {
  // The cell is found by the piece's address in the player's current sort order, so the pointer
  // must come from the bag itself, not from a copy.
  const auto pieces = PiecesInOrder(MyBag(), static_cast<PieceOrder>(Me().loger.sortE));
  const auto place = static_cast<std::size_t>(std::ranges::find(pieces, piece) - pieces.begin());
  if (!hands.Shown("Bag")) hands.OpenTab("Bag");
  hands.Press("Bag/TopFunction/Equipment");
  PressCell(hands, "Bag", place);
}

void OpenBagSettings(Hands& hands) {
  if (hands.Shown("Bag/SetBagPanel")) return;
  if (!hands.Shown("Bag")) hands.OpenTab("Bag");
  hands.Press("Bag/SetBag");
}

// Of the slots that hold a piece, the one with the least `measure`.
template <class Measure>
int LeastSlot(int slots, Measure measure) {
  int least = 0;
  for (int slot = 1; slot < slots; ++slot) {
    const Equipment2& piece = Me().equipList[slot];
    // Only a strictly smaller measure moves the choice, so equals go to the lowest slot and
    // repeated calls level the pieces out: stars of 2, 2, 1 give slot 2, and once that has 2 as
    // well, slot 0.
    if (!piece.IsEmpty() && measure(piece) < measure(Me().equipList[least])) least = slot;
  }
  return least;
}

}  // namespace

void OpenWornPiece(Hands& hands, int slot) {
  hands.OpenTab("Role");
  hands.Press(fmt::format("Role/RolePanle/Equipment/Equipment_{:02}/ButtonNoText", slot));
}

void WearBestGear(Hands& hands) {
  for (int slot = 0; slot < kBasicSlotCount; ++slot) {
    const Equipment2* best =
        BestInBag(slot, [&](const Equipment2& piece) { return IsWorthWearing(piece, Me().equipList[slot]); });
    if (!best) continue;
    OpenBagPiece(hands, best);
    hands.Press("ShowEquipment/Use");
  }
}

void Reforge(Hands& hands, Purse& purse) {
  if (Me().lv < kReforgeLevel) return;
  const ReforgeTerms terms = ReforgeTermsAt(Me().lv, Tables().reforge);
  const auto isScrap = [&](const Equipment2& piece) {
    return piece.quality == kRedQuality && piece.level - terms.lead >= Me().lv &&
           !piece.made.starts_with(origin::kReforge);
  };
  for (int slot = 0; slot < kBasicSlotCount; ++slot) {
    const float wanted = kLevelGainWorthReforging * static_cast<float>(Me().equipList[slot].level);
    // A slot is worth the stones only if the target level is at least 1.2 times the worn one:
    // against a worn level 400, a target of 500 will do and 450 will not.
    if (static_cast<float>(terms.targetLevel) < wanted || !BestInBag(slot, isScrap)) continue;
    // The terms are the same for all slots, so failing to get the stones for one ends the whole
    // round.
    if (!Procure(hands, purse, Fund::Gear, item_id::kReforgeStone, terms.stones)) return;
    // Searched again, since buying stones takes presses and time, and a pointer from before might
    // no longer match the bag.
    OpenBagPiece(hands, BestInBag(slot, isScrap));
    hands.PressAndConfirm("ShowEquipment/ResetLV");
    hands.Leave("ShowEquipment", "Close");
  }
}

void Recycle(Hands& hands) {
  for (int i = 0; i < std::ssize(kScrapFromLevel); ++i) {
    // Entry i belongs to toggle i + 1. One that is already on is left alone, because pressing it
    // would switch it off again.
    if (Me().lv < kScrapFromLevel[i] || Me().loger.clearlist[i]) continue;
    OpenBagSettings(hands);
    hands.Press(fmt::format("Bag/SetBagPanel/Clear{}/Toggle", i + 1));
  }
  // Clears by hand from the lowest quality up, and checks the size before each, so better pieces
  // go only while more than 100 remain.
  for (int quality = 1; quality <= kRedQuality && MyBag().equipmentlist.size() > kTidyBagSize; ++quality) {
    if (std::ranges::count(MyBag().equipmentlist, quality, &Equipment2::quality) == 0) continue;
    OpenBagSettings(hands);
    hands.Press(fmt::format("Bag/SetBagPanel/Clear{}", quality));
  }
  hands.Leave("Bag/SetBagPanel");
}

void RaiseStars(Hands& hands, Purse& purse) {
  while (Me().lv >= kStarLevel) {
    const int slot = LeastSlot(kBasicSlotCount, [](const Equipment2& piece) { return piece.star; });
    const std::optional<int> cost = StarCost(Me().equipList[slot]);
    // Ends the loop when the piece with the fewest stars has no further cost or its stones can't
    // be had; otherwise each pass picks the slot anew.
    if (!cost || !Procure(hands, purse, Fund::Gear, item_id::kStarUpStone, *cost)) return;
    OpenWornPiece(hands, slot);
    hands.PressAndConfirm("ShowEquipment/UpStar");
    hands.Leave("ShowEquipment", "Close");
  }
}

void RaiseZhuLing(Hands& hands, Purse& purse) {
  while (Me().lv >= kZhuLingLevel) {
    const int slot = LeastSlot(kSlotCount, [](const Equipment2& piece) { return piece.zhuling; });
    const Equipment2& piece = Me().equipList[slot];
    // The lowest piece being at the limit means that no worn piece is left to raise.
    if (piece.zhuling >= kMaxZhuLing) return;
    if (!Procure(hands, purse, Fund::ZhuLing, item_id::kZhuLingStone, ZhuLingCost(piece))) return;
    OpenWornPiece(hands, slot);
    hands.Press("ShowEquipment/ZhuLing");
    hands.Press("OtherPanel/ZhuLingFunction/Image/Sure");
    hands.Leave("OtherPanel/ZhuLingFunction/Image");
    hands.Leave("ShowEquipment", "Close");
  }
}

}  // namespace stillpeak::bot
