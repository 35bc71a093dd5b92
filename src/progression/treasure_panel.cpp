/*
 * Draws the upgrade panel of one treasure and turns its two buttons into level steps. A press
 * tries one step or up to ten, stops at the first that fails, then saves and redraws, so the page
 * shows what the whole press achieved. A subclass adds its own picture through DrawLevel, which
 * ends the redraw.
 */
#include "progression/treasure_panel.hpp"

#include "inventory/items.hpp"
#include "progression/gauge.hpp"

namespace stillpeak {
namespace {

constexpr int kPointsColumn = 2;
constexpr int kOneKeySteps = 10;

std::string PointLines(Row row) {
  return fmt::format("力量+{0}\n体力+{0}\n耐力+{0}", row.Int(kPointsColumn));
}

}  // namespace

void TreasurePanel::OnCreate() {
  Find("Sure").OnClick([this] { Press(1); });
  Find("OneKey").OnClick([this] { Press(kOneKeySteps); });
}

void TreasurePanel::OnShow() {
  const UpgradeTrack& track = treasure_.track;
  const std::optional<int> cost = track.Cost();
  Find("New/Text").SetText(fmt::format("{}Lv.{}", treasure_.title, track.Level()));
  Find("New/Text_Left").SetText(PointLines(track.Current()));
  Find("New/Text_Right").SetText(PointLines(track.Next()));
  Find("New/NextTitle").SetText(cost ? "下一级" : kAtTop);
  DrawPrice(Find("New"), fmt::format("升级消耗{}", treasure_.material), track.Funds(), cost);
  LabelStepButton(Find("Sure"), "升级", /*atTop=*/!cost);
  DrawLevel(track.Level());
}

void TreasurePanel::Press(int steps) {
  stip = true;
  bool stopped = false;
  for (int step = 0; step < steps && !stopped; ++step) UpLevel(stopped);
  SaveLocally();
  OnShow();
  if (treasure_.refreshesTopBar) RefreshTopBar();
}

void TreasurePanel::UpLevel(bool& st) {
  if (treasure_.track.Step()) {
    // One success silences the tip for the rest of the press: with material for three of ten
    // steps, three toasts appear and the fourth step just ends the loop.
    stip = false;
    ShowToast(fmt::format("升级成功，当前{}等级为{}", treasure_.name, treasure_.track.Level()));
  } else {
    st = true;
    if (stip) ShowTip(Refusal());
  }
}

std::string TreasurePanel::Refusal() const {
  const std::optional<int> cost = treasure_.track.Cost();
  // Without a price the track is at its top; otherwise it was the payment that failed.
  if (!cost) return kAtTop;
  return fmt::format("材料不足，可通过{}获得\n升级需要<color=red>{}</color>{}{}", treasure_.source, *cost,
                     treasure_.unit, ItemName(treasure_.track.item));
}

}  // namespace stillpeak
