// The combat-power ascension's panel.
#include "activities/reward_view.hpp"
#include "activities/rules/ascension.hpp"
#include "core/item_ids.hpp"
#include "core/player.hpp"
#include "inventory/items.hpp"
#include "shell/admit.hpp"

namespace stillpeak {
namespace {

// The layout has rows Item_0 to Item_8, so at most nine of the table's 28 steps show at once.
// Later steps move into view as earlier ones are claimed.
constexpr std::size_t kRows = 9;

class Active_ZhanLiFeiSheng : public Script {
 public:
  void OnCreate() override;
  void OnShow() override { Refresh(); }
  // The thresholds and their rewards.
  static std::span<const AscensionStep> NewMethod() { return AscensionSteps(); }

 private:
  void Refresh() const;
  void ClaimNext() const;
};

const ScriptType<Active_ZhanLiFeiSheng> kAscensionPanel("Active_ZhanLiFeiSheng");

void DrawStep(Node row, AscensionStep step, std::int64_t gain) {
  row.Find("Text").SetText(
      fmt::format("提升<color=orange>{}</color>战力可获得<color=green>{}</color>白虎灵晶", step.threshold,
                  step.crystals));
  DrawItem(row.Find("Cell"), item_id::kTigerCrystal, step.crystals);
  DrawProgress(row, gain, step.threshold);
  // Passing needs more than the threshold: at 200 a gain of 200 is not enough, and 201 is.
  row.SetSelected(step.IsPassed(gain));
  row.Find("State").SetText(step.IsPassed(gain) ? "已达成" : "未达成");
}

void Active_ZhanLiFeiSheng::OnCreate() {
  Find("Button").OnClick([this] { ClaimNext(); });
  Find("Rank").OnClick([] { ShowTip("暂未开放"); });
}

// Draws the steps still ahead rather than the whole table, so Item_0 holds the next step to claim
// and each claim moves the list up by one row.
void Active_ZhanLiFeiSheng::Refresh() const {
  const ZhanLiFeiSheng& race = Player().loger.zhanli;
  const std::int64_t gain = AscensionGain(race);
  Find("Introduced/Text").SetText(fmt::format("活动前历史最高战力：{}", AscensionBaseline(race)));
  Find("Introduced/Text_1").SetText(fmt::format("活动期间新提升战力：{}", gain));

  const std::span<const AscensionStep> steps = StepsAhead(race);
  for (std::size_t i = 0; i < kRows; ++i) {
    const Node row = Find(fmt::format("Item_{}", i));
    row.SetActive(i < steps.size());
    // Near the end fewer than nine steps are left, and reading `steps[i]` past the span would be
    // undefined.
    if (i < steps.size()) DrawStep(row, steps[i], gain);
  }
  Find("Item_0").ScrollToTop();
  Find("Empty").SetActive(steps.empty());
  if (steps.empty()) ShowTip("恭喜你领取完本轮所有奖励");
}

// The button has no step of its own: the rules pick the lowest unclaimed one, the step in Item_0.
void Active_ZhanLiFeiSheng::ClaimNext() const {
  const AscensionClaim claim = ClaimAscensionStep(Player().loger.zhanli);
  // A null step without a refusal means that all steps are claimed, and then nothing is paid.
  if (Refused(claim.refusal) || !claim.step) return;
  // The claim is already recorded in the race by now, so the crystals must follow before the save,
  // or the record would be kept without its reward.
  GiveItem(item_id::kTigerCrystal, claim.step->crystals);
  SaveAndUpload();
  Refresh();
  ShowToast(fmt::format("领取战力飞升{}成功，获得白虎灵晶*{}", claim.step->threshold, claim.step->crystals));
}

}  // namespace
}  // namespace stillpeak
