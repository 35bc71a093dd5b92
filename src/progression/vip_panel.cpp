/*
 * Shows the VIP level with its price and sells the next one. The button leads through Offer, which
 * quotes a price in a dialog, to Buy, which runs on confirmation and checks everything again,
 * because coins and level may have changed while the dialog was open.
 */
#include "core/number_text.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "progression/gauge.hpp"
#include "progression/rules/vip.hpp"

namespace stillpeak {
namespace {

// The price of the next level; nothing, after a tip, when it cannot be had.
std::optional<std::int64_t> AffordablePrice() {
  const std::optional<std::int64_t> price = VipPrice(Player().vip);
  // A balance equal to the price is enough.
  if (price && Player().lingshi >= *price) return price;
  ShowTip(price ? fmt::format("K币不足，升级下一级vip需要K币{}", *price) : "已经升到最高Vip");
  return std::nullopt;
}

// The membership, bought level by level with K coins.
class PartnerVip : public Script {
 public:
  void OnCreate() override {
    Find("Upgrade").OnClick([this] { Offer(); });
  }

  void OnShow() override {
    const int level = Player().vip;
    const std::optional<std::int64_t> price = VipPrice(level);
    Find("LS/Text").SetText(VipSummary(level));
    Find("Title").SetText(fmt::format("VIP {}", level));
    // Level 3 lights Star1 to Star3 and turns the others off.
    for (int star = 1; star <= kTopVip; ++star) Find(fmt::format("Star{}", star)).SetActive(star <= level);
    Find("Tip").SetText(price ? "升级消耗K币：" + ConvertNum2(static_cast<float>(*price)) : kAtTop);
    DrawGauge(Find("Gauge"), Player().lingshi, price);
    LabelStepButton(Find("Upgrade"), "升级会员", /*atTop=*/!price);
  }

  // The figures that the panel shows for a level.
  static VipGains NewMethod(int level) { return VipGainsAt(level); }

 private:
  void Offer() {
    const std::optional<std::int64_t> price = AffordablePrice();
    if (!price) return;
    // The level is captured by value, so the dialog remembers which purchase it quoted.
    Confirm(fmt::format("是否花费{}K币升级vip", *price), [this, from = Player().vip] { Buy(from); });
  }

  void Buy(int from) {
    const std::optional<std::int64_t> price = AffordablePrice();
    if (!price) return;
    // With two dialogs opened at level 3, confirming the first makes the level 4; the second still
    // carries 3 and is refused, as its quoted price no longer applies.
    if (Player().vip != from) {
      ShowTip("会员等级已经变化，请重新确认价格");
      return;
    }
    AddTo(Player().vip, 1);
    Player().AddLingshi(-*price);
    ShowTip("升级成功，消耗K币*" + ConvertNum2(static_cast<float>(*price)));
    SaveLocally();
    RefreshTopBar();
    OnShow();
  }
};

const ScriptType<PartnerVip> kPartnerVip("PartnerVip");

}  // namespace
}  // namespace stillpeak
