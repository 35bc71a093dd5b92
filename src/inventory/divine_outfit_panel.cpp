// The Role tab's page of the divine outfit, and the detail of one of its pieces.
#include <optional>

#include "core/item_ids.hpp"
#include "core/player.hpp"
#include "inventory/item_rows.hpp"
#include "inventory/items.hpp"
#include "inventory/rules/divine_outfit.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

// Pieces below this level show no effect even when the setting is on.
constexpr int kEffectFromLevel = 5;

// The detail lies under OtherPanel, outside the script's own node, so it is shown separately.
Node Detail() {
  return At("OtherPanel/ShowShenZhuangEquipment");
}

// Picture files count from 1 and slots from 0: index 0 uses SZ01, while its node is Equipment_00.
std::string PiecePicture(int index) {
  return fmt::format("UI/Equipment/SZ{:02}", index + 1);
}

void DrawStep(Node side, const EquipShenZhuang& piece) {
  side.Find("Level").SetText(fmt::format("{} Lv.{}", GetEquipPrefix(piece.lv), piece.lv));
  side.Find("Gain").SetText(fmt::format("力体耐+{}\n全属性+{}", piece.attackPoint, piece.allPoint));
}

// Draws the present level beside the next one. The preview is built by MakeShengZhuang for a level
// one higher and never stored, so the player's piece is untouched.
void DrawDetail(int index) {
  const Node detail = Detail();
  const EquipShenZhuang& piece = Player().shenZhuang[index];
  detail.Find("Content").SetText(DescribeOutfitPiece(Player(), index));
  detail.Find("Picture").SetPicture(PiecePicture(index));
  DrawStep(detail.Find("Now"), piece);

  const bool canRise = piece.lv < kHighestOutfitLevel;
  for (const char* part : {"Arrow", "Next", "Cost"}) detail.Find(part).SetActive(canRise);
  detail.Find("Upgrade").SetText(canRise ? "升级" : "已满级");
  detail.Find("Upgrade").SetSelected(!canRise);
  // At the highest level there is no next step, so neither a preview nor a price is asked for.
  if (!canRise) return;
  DrawStep(detail.Find("Next"), MakeShengZhuang(piece.lv + 1));
  DrawCost(detail.Find("Cost"), item_id::kOutfitShard, OutfitStepCost(piece.lv));
}

class ShengZhuang : public Script {
 public:
  // Buttons are bound once at creation, while the values are redrawn each time the page is shown.
  void OnCreate() override { RegisterButton(); }
  void OnShow() override { UpdateUI(); }

 private:
  Node Slot(int index) const { return Find(fmt::format("Equipment/Equipment_{:02}", index)); }

  void RegisterButton() {
    for (int index = 0; index < kOutfitSlotCount; ++index) {
      Slot(index).Find("ButtonNoText").OnClick([this, index] { OpenEquipment(index); });
    }
    Detail().Find("Upgrade").OnClick([this] { OfferUpgrade(); });
  }

  void UpdateUI() const {
    for (int index = 0; index < kOutfitSlotCount; ++index) {
      const int lv = Player().shenZhuang[index].lv;
      // A slot whose piece has not been forged is passed over and keeps the look it has. The
      // totals below the loop are written in any case.
      if (lv < 1) continue;
      const Node slot = Slot(index);
      NewMethod(lv, slot);
      slot.SetPicture("UI/Quality/5");
      slot.SetSelected(true);
      slot.Find("ButtonNoText").SetPicture(PiecePicture(index));
      slot.Find("Text").SetText(OutfitPieceName(lv, index));
      slot.Find("Level").SetText(fmt::format("Lv.{}", lv));
      slot.Find("Level").Show();
    }
    Find("LeftAtt").SetText(DescribeOutfitTotals(Player()));
    Find("RightAtt").SetText(DescribeOutfitSet(Player()));
    DrawItem(Find("Shards"), item_id::kOutfitShard);
    Find("ShardCount").SetText(fmt::format("持有{}", Held(item_id::kOutfitShard)));
  }

  // Lights the effect that a piece of this level has earned.
  static void NewMethod(int lv, Node slot) {
    if (!Player().set.showSZEffect || lv < kEffectFromLevel) return;
    // From level 5 to one below the highest the first effect is lit, at the highest the second.
    slot.Find(lv < kHighestOutfitLevel ? "TeXiao" : "TeXiao2").Show();
  }

  void OpenEquipment(int index) {
    // The choice is stored before the level is looked at, so a slot without a piece also becomes
    // the selected one.
    cIndex = index;
    if (Player().shenZhuang[index].lv < 1) {
      // The 50 in the question is fixed text, while Raise charges OutfitStepCost(0); the two must
      // be kept equal.
      Confirm("打造 1 级神装需要<color=red>神装碎片</color>*50", [this, index] { Raise(index, 0); });
      return;
    }
    DrawDetail(index);
    Detail().Show();
  }

  void OfferUpgrade() {
    // cIndex is empty until a slot has been clicked, so it must be tested before it is used as an
    // index.
    if (!cIndex) {
      ShowTip("没有选择任何神装");
      return;
    }
    const int lv = Player().shenZhuang[*cIndex].lv;
    if (lv >= kHighestOutfitLevel) {
      ShowTip("当前神装已经满级！");
      return;
    }
    Confirm(fmt::format("升级 {} 级神装需要<color=red>神装碎片</color>*{}", lv, OutfitStepCost(lv)),
            [this, index = *cIndex, lv] {
              if (Raise(index, lv)) OpenEquipment(index);
            });
  }

  // The price was named for a piece at `fromLevel`; the offer lapses once the piece has left that level.
  bool Raise(int index, int fromLevel) const {
    EquipShenZhuang& piece = Player().shenZhuang[index];
    if (piece.lv != fromLevel) return false;
    const int cost = OutfitStepCost(fromLevel);
    // Payment comes before the change, so a player short of shards keeps the piece as it was.
    if (!PayItem(item_id::kOutfitShard, cost)) {
      ShowTip(fmt::format("材料不足\n需要神装碎片{}/{}", Held(item_id::kOutfitShard), cost));
      return false;
    }
    // The piece is replaced as a whole, which keeps its level and its attribute points in step.
    // The interface and the save follow, so both hold the new piece.
    piece = MakeShengZhuang(fromLevel + 1);
    UIManager2::instance->UpdateALLUI();
    SaveLocally();
    UpdateUI();
    return true;
  }

  std::optional<int> cIndex;  // the slot selected last
};

const ScriptType<ShengZhuang> kDivineOutfit("ShengZhuang");

}  // namespace
}  // namespace stillpeak
