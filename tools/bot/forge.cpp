// Enhancement and the divine outfit.

#include <algorithm>
#include <span>

#include "bot/routines.hpp"
#include "core/item_ids.hpp"
#include "inventory/rules/blessing_items.hpp"
#include "inventory/rules/divine_outfit.hpp"
#include "inventory/rules/enhancement.hpp"

namespace stillpeak::bot {
namespace {

constexpr char kEnhancePanel[] = "ShowEquipment/EnhanceEquipment";
constexpr int kEnhancementLevel = 80;
constexpr int kGuardFromStep = 25;  // below it a better chance is worth more than a guard against drops
constexpr int kTriesPerPurchase = 10;

// Three bands of steps: no blessing, then the TianGang stone, then a guard, where a super stone in
// the bag goes before the blessing stone.
std::string BlessingFor(int step) {
  if (step < kBlessingsFromLevel) return "";
  if (step < kGuardFromStep) return item_id::kTianGangStone;
  return MyBag().CountOf(item_id::kSuperStone) > 0 ? item_id::kSuperStone : item_id::kBlessingStone;
}

// Stones are bought ten tries ahead.
bool StockUp(Hands& hands, Purse& purse, const std::string& id) {
  // One stone in the bag is enough to go on, so buying waits until there are none.
  return id.empty() || MyBag().CountOf(id) > 0 ||
         Procure(hands, purse, Fund::Enhancement, id, kTriesPerPurchase);
}

void ChooseBlessing(Hands& hands, const std::string& id, int step) {
  // The place in this list becomes the button's number, so the list must have the panel's order
  // and must contain the stone. StockUp runs earlier for that reason.
  const std::vector<Item2> listed = UsableBlessings(MyBag(), step);
  hands.Press(fmt::format("{}/BlessingProp", kEnhancePanel));
  hands.Press(fmt::format("{}/Panel/SelectBless/Button_{}", kEnhancePanel,
                          std::ranges::find(listed, id, &Item2::id) - listed.begin()));
}

// Tries while the stones last and the same blessing suits. False when no try was allowed.
bool EnhanceSlot(Hands& hands, int slot, const std::string& blessing) {
  const int& step = Me().strongList[slot];
  const int tries = Me().loger.qhALL.QH;
  // Without blessings a slot goes to the next multiple of five, 7 to 10 or 10 to 15. Later it
  // gains one step, and Enhance then looks for the lowest slot again.
  const int target = step < kBlessingsFromLevel ? step / 5 * 5 + 5 : step + 1;
  OpenWornPiece(hands, slot);
  hands.Press("ShowEquipment/Strong");
  if (!blessing.empty()) ChooseBlessing(hands, blessing, step);
  // Failed tries count too, so an unchanged count means that the press was refused. The last test
  // stops the loop when the step or the bag calls for another stone, as when the super stones run
  // out.
  for (int before = -1; before != Me().loger.qhALL.QH && step < target && BlessingFor(step) == blessing;) {
    before = Me().loger.qhALL.QH;
    hands.Tap(fmt::format("{}/Sure", kEnhancePanel));
    if (!hands.Shown(kEnhancePanel)) break;
  }
  hands.Leave(kEnhancePanel);
  hands.Leave("ShowEquipment", "Close");
  // Enhance stops on false; otherwise it would choose the same slot again without end.
  return Me().loger.qhALL.QH != tries;
}

}  // namespace

void Enhance(Hands& hands, Purse& purse) {
  while (Me().lv >= kEnhancementLevel) {
    const auto steps = std::span(Me().strongList).first(kBasicSlotCount);
    // Raising the lowest slot each time keeps the slots even. Among equals the first is taken.
    const auto lowest = std::ranges::min_element(steps);
    const std::string blessing = BlessingFor(*lowest);
    if (EnhancementCeiling(Me().lv, *lowest, blessing)) return;
    // The enhancement stones come first, so no money goes to a blessing that could not be used.
    if (!StockUp(hands, purse, item_id::kEnhanceStone) || !StockUp(hands, purse, blessing)) return;
    if (!EnhanceSlot(hands, static_cast<int>(lowest - steps.begin()), blessing)) return;
  }
}

void RaiseOutfit(Hands& hands, Purse& purse) {
  constexpr char kDetail[] = "OtherPanel/ShowShenZhuangEquipment";
  while (Me().jatt.shenxiang == kNiTianAspect) {
    const auto pieces = std::span(Me().shenZhuang).first(kBasicSlotCount);
    const auto lowest = std::ranges::min_element(pieces, {}, &EquipShenZhuang::lv);
    // When even the lowest piece is at the top, all of them are.
    if (lowest->lv >= kHighestOutfitLevel) return;
    // Buys for this one step alone; a purchase that fails ends the loop.
    if (!Procure(hands, purse, Fund::Outfit, item_id::kOutfitShard, OutfitStepCost(lowest->lv))) return;
    OpenRolePage(hands, "ShenZhuang");
    hands.PressAndConfirm(
        fmt::format("Role/ShenZhuangPanle/Equipment/Equipment_{:02}/ButtonNoText", lowest - pieces.begin()));
    // The detail panel does not open in every case. When it does, the upgrade is a second press
    // there.
    if (hands.Shown(kDetail)) hands.PressAndConfirm(fmt::format("{}/Upgrade", kDetail));
    hands.Leave(kDetail, "Close");
  }
}

}  // namespace stillpeak::bot
