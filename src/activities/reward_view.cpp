/*
 * Draws the progress bars and claim buttons of the reward pages.
 */
#include "activities/reward_view.hpp"

#include <algorithm>

#include "core/number_text.hpp"

namespace stillpeak {

void DrawProgress(Node owner, std::int64_t reached, std::int64_t target) {
  // Capped at the target, so 250 of 200 reads as 200/200.
  const auto part = static_cast<float>(std::min(reached, target));
  const auto whole = static_cast<float>(target);
  // Testing for completion first also keeps a target of 0 from dividing by zero.
  owner.Find("Progress/Bar").SetFill(reached >= target ? 1 : part / whole);
  owner.Find("Progress/Figure").SetText(fmt::format("{}/{}", ConvertNum2(part), ConvertNum2(whole)));
}

void DrawClaim(Node row, std::string_view path, Claim state) {
  // In the order of `Claim`, whose value is the index.
  constexpr const char* kLabels[] = {"未达成", "领取", "<color=green>已领取</color>"};
  row.SetSelected(state == Claim::Ready);
  row.Find(path).SetSelected(state == Claim::Ready);
  row.Find(path).SetText(kLabels[static_cast<int>(state)]);
}

}  // namespace stillpeak
