/*
 * Runs the detail view of one piece: draws it, chooses its buttons, and wears, sells or locks it.
 * The piece on show is bag.curE, which has to be set before the view is drawn or a button is
 * pressed. Wearing, selling and locking find the piece again by its id, and a piece that has been
 * worn or sold closes the view through CloseAfterChange. Enhancement and gems belong to the slot
 * of the piece, so they open panels of their own that ask ShownSlot where they are.
 */
#include <algorithm>

#include "core/equipment_text.hpp"
#include "core/item_ids.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "inventory/bag_screen.hpp"
#include "inventory/enhance_panel.hpp"
#include "inventory/gem_panel.hpp"
#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "inventory/rules/enhancement.hpp"
#include "inventory/rules/gems.hpp"
#include "inventory/rules/recycling.hpp"
#include "inventory/rules/wearing.hpp"
#include "net/login_role.hpp"
#include "shell/admit.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

constexpr int kEnhancementFromLevel = 80;

void CloseAfterChange(Knapsack2& bag) {
  bag.showequip.Hide();
  RefreshTopBar();
  bag.Redraw();
  SaveLocally();
}

// Runs when the dialog is answered, so the piece is looked up again by id: it may have been locked
// or have left the bag since the question was asked.
void Sell(Knapsack2& bag, const std::string& id) {
  const Equipment2* entry = bag.FindPiece(id);
  if (!entry || entry->lockItem) {
    ShowTip(entry ? "此装备已经上锁，无法出售" : "不存在的装备");
    return;
  }
  // The piece is held by value from here on. `entry` pointed into the bag it has just left, so it
  // must not be used again.
  const Equipment2 piece = bag.TakePiece(*entry);
  const RecycleYield yield = YieldOf(piece);
  AddTo(Player().loger.reduceECount, 1);
  Player().AddLingshi(yield.coins);

  std::string message =
      fmt::format("{}已经被回收，获得{}K币", HelloBmob2::GetQualityColor(piece), yield.coins);
  if (yield.starStones > 0) {
    GiveItem(item_id::kStarUpStone, yield.starStones);
    message += fmt::format("，红色装备额外获得{}个<color=#3DFF00>升星石</color>", yield.starStones);
  }
  ShowToast(message);
  CloseAfterChange(bag);
}

// The button names the opposite action: a piece that has just been locked offers 解锁. A piece that
// is not in the bag is left alone.
void FlipLock(Knapsack2& bag) {
  Equipment2* entry = bag.FindPiece(bag.curE.id);
  if (!entry) return;
  entry->lockItem = !entry->lockItem;
  bag.showequip.Find("Lock").SetText(entry->lockItem ? "解锁" : "上锁");
  SaveLocally();
  bag.OpenEquipment();
}

void OpenEnhancement(Knapsack2& bag) {
  PlayerCopy& player = Player();
  if (!Admit(player.lv >= kEnhancementFromLevel, "80级开启装备强化功能")) return;
  // Must come before strongList is read below, since a player whose strongInit is still 0 has not
  // had the list set up.
  if (player.loger.strongInit == 0) player.InitStrong(Rng());
  // A piece without a slot gets the same refusal as one at the ceiling, and testing `place` first
  // keeps the list from being read with an empty index.
  const std::optional<int> place = SlotOf(bag.curE);
  if (!place || player.strongList[*place] >= kHighestEnhancement)
    return ShowToast("<color=red>强化等级已达上限</color>");
  bag.showequip.Find("EnhanceEquipment").Get<EnhanceEquipment>()->Init(nullptr, true);
}

void OpenGems(Knapsack2& bag) {
  if (!Admit(OpenSocketCount(Player().lv) > 0, "15级开启宝石功能")) return;
  if (SlotOf(bag.curE)) bag.showequip.Find("GemPanel").Get<GemSet>()->Init();
}

}  // namespace

void BindEquipmentDetail(Knapsack2& bag) {
  const Node panel = bag.showequip;
  panel.Find("Use").OnClick([&bag] { bag.UseEquipment(); });
  panel.Find("Sell").OnClick([&bag] { bag.SellEquipment(); });
  panel.Find("Lock").OnClick([&bag] { FlipLock(bag); });
  panel.Find("Strong").OnClick([&bag] { OpenEnhancement(bag); });
  panel.Find("Gem").OnClick([&bag] { OpenGems(bag); });
}

void DrawShownPiece(const Knapsack2& bag) {
  DrawEquipment(bag.showequip.Find("Cell"), bag.curE);
  // A count above kMaxStars uses the picture for kMaxStars; at zero or below no picture is named.
  const int stars = std::min(bag.curE.star, kMaxStars);
  bag.showequip.Find("Star").SetPicture(stars > 0 ? fmt::format("UI/StarQuality/{}", stars) : "");
}

// Falls back to slot 0 for a piece that has none, so callers need a piece with a slot.
// OpenEnhancement and OpenGems check that before they open their panels.
int ShownSlot() {
  return SlotOf(Knapsack2::instance->curE).value_or(0);
}

// Describes the piece as worn, so it suits only a piece on the body, the one case in which
// EquipPanelIsBody shows "Strong".
void RefreshShownSlot() {
  const Knapsack2& bag = *Knapsack2::instance;
  UIManager2::instance->UpdateALLUI();
  bag.showequip.Find("Content").SetText(
      DescribeEquipment(bag.curE, PiecePlace::Worn, Player(), Tables(), LoginRole::instance->lm));
}

void Knapsack2::EquipPanelIsBody(bool isbody) {
  for (const char* button : {"Lock", "Use", "Sell", "ResetLV"}) showequip.Find(button).SetActive(!isbody);
  for (const char* button : {"Strong", "Gem", "ZhuLing"}) showequip.Find(button).SetActive(isbody);
  DrawShownPiece(*this);
}

void Knapsack2::UseEquipment() {
  // Each refusal returns here, before anything is redrawn or saved. Swapped and Worn go on to the
  // common end.
  switch (Wear(curE.id, *this, Player())) {
    case WearOutcome::NotInBag: return;
    case WearOutcome::UnknownSlot: ShowTip("此装备无法穿戴"); return;
    case WearOutcome::LevelTooLow: ShowTip(fmt::format("角色需要{}才能穿戴此装备", curE.level)); return;
    case WearOutcome::Swapped:
      // Relies on Wear having put the replaced piece at the end of equipmentlist.
      HelloBmob2::instance->AddChat(
          "已将替换下来的" + HelloBmob2::GetQualityColor(equipmentlist.back()) + "放至背包", true);
      break;
    case WearOutcome::Worn: break;
  }
  UIManager2::instance->UpdateEquip();
  CloseAfterChange(*this);
}

void Knapsack2::SellEquipment() {
  // The id is copied into the handler because curE may show another piece by the time the dialog
  // is answered.
  Confirm("确定出售此装备吗？", [this, id = curE.id] { Sell(*this, id); });
}

}  // namespace stillpeak
