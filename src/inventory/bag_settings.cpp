/*
 * Handles the bag's settings panel: recycling by quality or by level, the comparison marks and the
 * level limit of drops. BindBagSettings connects the buttons, and both ways of recycling end in
 * RecycleAndPay, which differs only by the filter it is given. That function pays the yield,
 * redraws the bag and saves. The choices themselves live in the player's loger, so the panel is
 * filled from there when the settings button is pressed.
 */
#include <array>

#include "core/item_ids.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "inventory/bag_screen.hpp"
#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "inventory/rules/recycling.hpp"

namespace stillpeak {
namespace {

constexpr std::array kQualityNames = {"绿色", "蓝色", "紫色", "黄色", "红色"};
// Qualities are numbered from 1 to 5, while the names and clearlist are indexed from 0. Quality 3
// is therefore entry 2, purple.
constexpr int kQualities = kQualityNames.size();
// Not a quality but a marker that Clear answers with a "not open yet" tip.
constexpr int kUnfinishedRule = 999;
constexpr int kLevelSteps = 11;
constexpr int kDropChoiceUpToLevel = 400;
constexpr const char* kLevelChooser = "SetBagPanel/ClearAllLevel/SelectLevel";

Node QualityButton(Node panel, int quality) {
  return panel.Find(fmt::format("Clear{}", quality));
}

// False when no piece was chosen.
bool RecycleAndPay(Knapsack2& bag, const PieceFilter& chosen) {
  const RecycleYield yield = Recycle(bag, chosen);
  if (yield.pieces == 0) return false;
  if (yield.starStones > 0) {
    GiveItem(item_id::kStarUpStone, yield.starStones);
    ShowToast(fmt::format("红色装备额外获得{}个<color=#3DFF00>升星石</color>", yield.starStones));
  }
  Player().AddLingshi(yield.coins);
  AddTo(Player().loger.reduceECount, yield.pieces);
  ShowToast(fmt::format("共回收{}件装备，获得K币*{}", yield.pieces, yield.coins));
  bag.showequip.Hide();
  RefreshTopBar();
  bag.Redraw();
  SaveLocally();
  return true;
}

void LabelComparison(Node panel) {
  panel.Find("Clear100/Text").SetText(Player().loger.contrast ? "点击关闭战力对比" : "点击开启战力对比");
}

void FlipComparison(Knapsack2& bag) {
  bool& contrast = Player().loger.contrast;
  contrast = !contrast;
  SaveLocally();
  LabelComparison(bag.Find("SetBagPanel"));
  // Turning the marks on needs every piece compared anew, hence the full redraw. Turning them off
  // only hides the marks on the present cells.
  if (contrast) return bag.Redraw();
  for (const Node& cell : bag.Find("PropGroup").Children()) cell.Find("Icon_01").Hide();
}

bool MayChooseDropLevel() {
  if (Player().lv <= kDropChoiceUpToLevel) return true;
  ShowTip(
      "此功能仅限400级以下的萌新使用，400-1000级以上的掉落装备最大等级为角色等级+100，1000级以上为角色等级+200");
  return false;
}

// Switches between 10 and 100 levels above the player's own; a stored value other than 10 leads to
// 10.
void OfferOtherDropLevel() {
  if (!MayChooseDropLevel()) return;
  const auto above = [](int levels) { return fmt::format("\n<color=green>自身等级+{}级</color>", levels); };
  const int present = Player().loger.maxDropLv;
  const int other = present == 10 ? 100 : 10;
  Confirm("当前掉落装备的最大等级为" + above(present) + "点击确认后会变更为" + above(other), [=] {
    // Asked again because the player may have passed level 400 while the dialog was open. The
    // value set is the one the dialog named, not a fresh flip.
    if (!MayChooseDropLevel()) return;
    Player().loger.maxDropLv = other;
    ShowTip("变更成功！\n当前掉落装备的最大等级为" + above(other) + "\n400级后开放装备重铸功能");
  });
}

// One button both opens and closes the panel. The toggles are set from clearlist beforehand, so
// the panel shows the stored choices when it appears.
void FlipSettings(Knapsack2& bag) {
  const Node panel = bag.Find("SetBagPanel");
  for (int quality = 1; quality <= kQualities; ++quality) {
    QualityButton(panel, quality).Find("Toggle").SetOn(Player().loger.clearlist[quality - 1]);
  }
  LabelComparison(panel);
  bag.Find("Sort/SortPanel").Hide();
  bag.Find(kLevelChooser).Hide();
  panel.SetActive(!panel.IsActive());
}

}  // namespace

void BindBagSettings(Knapsack2& bag) {
  const Node panel = bag.Find("SetBagPanel");
  LabelComparison(panel);
  bag.Find("SetBag").OnClick([&bag] { FlipSettings(bag); });
  for (int quality = 1; quality <= kQualities; ++quality) {
    const Node button = QualityButton(panel, quality);
    button.OnClick([&bag, quality] { bag.Clear(quality); });
    // The button recycles by quality number, but its toggle passes the index, one lower.
    button.Find("Toggle").OnToggle([&bag, quality](bool on) { bag.SetClearEquipment(quality - 1, on); });
  }
  panel.Find("Clear100").OnClick([&bag] { FlipComparison(bag); });
  panel.Find("Clear999").OnClick([&bag] { bag.Clear(kUnfinishedRule); });
  panel.Find("MorePower").OnClick(OfferOtherDropLevel);
  panel.Find("ClearAllLevel").OnClick([&bag] { bag.ClearAllLevel(); });
}

// Both lookups use at(), so an index outside the table throws instead of touching other memory.
void Knapsack2::SetClearEquipment(int quaIndex, bool ison) {
  Player().loger.clearlist.at(quaIndex) = ison;
  ShowToast(fmt::format("{0}成功，系统将{1}会自动分解所有{2}品质的装备", ison ? "设置" : "取消",
                        ison ? "" : "不", kQualityNames.at(quaIndex)));
}

void Knapsack2::Clear(int qua) {
  if (qua == kUnfinishedRule) {
    ShowTip("暂未开放");
    return;
  }
  // Takes the pieces of exactly this quality, not those below it. If there are none, nothing is
  // shown.
  RecycleAndPay(*this, [qua](const Equipment2& piece) { return piece.quality == qua; });
}

// The labels are rebuilt on each opening because the thresholds depend on the player's level. Each
// handler keeps the threshold by value, so a button recycles up to the level its label names even
// if the player has risen since.
void Knapsack2::ClearAllLevel() {
  const Node chooser = Find(kLevelChooser);
  for (int step = 0; step < kLevelSteps; ++step) {
    const int threshold = RecycleThreshold(Player().lv, step);
    const Node button = chooser.Find(fmt::format("Button_{}", step));
    button.Find("Text").SetText(fmt::format("回收装备等级<={}级的所有装备", threshold));
    button.SetOnClick([this, threshold] { ClearALLEquip(threshold); });
  }
  chooser.Show();
}

// The threshold itself is included. When no piece matches, the chooser stays open for another
// pick.
void Knapsack2::ClearALLEquip(int lv) {
  Confirm(fmt::format("是否回收装备等级<={}级的所有装备", lv), [this, lv] {
    if (RecycleAndPay(*this, [lv](const Equipment2& piece) { return piece.level <= lv; })) {
      Find(kLevelChooser).Hide();
    } else {
      ShowTip(fmt::format("背包中没有等级<={}级的装备", lv));
    }
  });
}

}  // namespace stillpeak
