// The investment fund's panel.
#include <algorithm>

#include "activities/rules/fund.hpp"
#include "core/player.hpp"
#include "shell/game.hpp"

namespace stillpeak {
namespace {

constexpr const char* kTierButtons[kFundTiers] = {"LV3000", "LV10000", "LV50000"};
// The height of the bar for a tier's largest dividend; the others are scaled to it.
constexpr float kTallestBar = 96;

// `level` decides which tier is described and drawn, while the player's `touzi.getin` decides what
// the main button does. The two can differ: a player may look at one tier while another is
// running.
class Active_YuanBaoTouZi : public Script {
 public:
  void OnCreate() override;
  void OnShow() override;

  // Shows the selected tier.
  void ShowIntroduce() const;
  void TouZi() const { ShowIntroduce(); }
  // Labels the main button.
  void ChangeNick() const;
  // The main button: previews a purchase, or draws today's dividend.
  void NewMethod1();
  // Buys the selected tier.
  void QueQingTouZi();

  // Must stay within 1 to `kFundTiers`, since `Selected` dereferences the lookup, which gives null
  // for other numbers.
  int level = 1;  // the selected tier

 private:
  const FundTier& Selected() const { return *FindFundTier(level); }
  void DrawChart() const;
  void ShowSchedule() const;
};

const ScriptType<Active_YuanBaoTouZi> kFundPanel("Active_YuanBaoTouZi");

// The running tier is tested first because it has been bought as well. A tier that was bought but
// no longer runs has been drawn to its end.
std::string StatusOf(int number) {
  const auto& fund = Player().loger.touzi;
  const FundTier& tier = *FindFundTier(number);
  if (fund.getin == number)
    return fmt::format("<color=green>已领{}/{}天</color>", fund.*tier.drawn, tier.Days());
  return tier.IsBought(fund) ? "已领完" : fmt::format("分{}天返还", tier.Days());
}

void Active_YuanBaoTouZi::OnCreate() {
  for (int number = 1; number <= kFundTiers; ++number) {
    const Node button = Find(kTierButtons[number - 1]);
    button.Find("Text").SetText(fmt::format("{}投资", FindFundTier(number)->name));
    button.Find("Price").SetText(FindFundTier(number)->priceText);
    // `number` is captured by value, as the loop variable is gone by the time of a click.
    button.OnClick([this, number] {
      level = number;
      ShowIntroduce();
    });
  }
  Find("Help").OnClick([this] { ShowSchedule(); });
  Find("Sure").OnClick([this] { NewMethod1(); });
}

void Active_YuanBaoTouZi::OnShow() {
  ChangeNick();
  ShowIntroduce();
}

// Redraws what depends on the selection and on the fund's state, so it is called after a change of
// tier, a purchase and a draw.
void Active_YuanBaoTouZi::ShowIntroduce() const {
  Find("Introduced/Text").SetText(FundIntroduction(Selected()));
  for (int number = 1; number <= kFundTiers; ++number) {
    const Node button = Find(kTierButtons[number - 1]);
    button.SetSelected(number == level);
    button.Find("Status").SetText(StatusOf(number));
  }
  DrawChart();
}

// One bar for each dividend; those drawn are lit.
void Active_YuanBaoTouZi::DrawChart() const {
  const FundTier& tier = Selected();
  // In the first tier the largest dividend is 6,000,000, so the first day's 5,000,000 gives a bar
  // of 96 * 5 / 6 = 80.
  const auto largest = static_cast<float>(std::ranges::max(tier.dividends, {}, &Dividend::base).base);
  // The layout's bars serve all tiers, and those past the tier's last day are hidden. With three
  // dividends drawn, bars 0 to 2 are lit.
  for (int day = 0; const Node& bar : Find("Chart").Children()) {
    bar.SetActive(day < tier.Days());
    if (day < tier.Days())
      bar.SetHeight(kTallestBar * static_cast<float>(tier.dividends[day].base) / largest);
    bar.SetSelected(day++ < Player().loger.touzi.*tier.drawn);
  }
  Find("LastDay").SetText(fmt::format("第{}天", tier.Days()));
}

void Active_YuanBaoTouZi::ShowSchedule() const {
  const Node text = At("OtherPanel/TouZiHelp/Scroll View/Viewport/Content/Text");
  text.SetText(FundSchedule(Selected()));
  text.ScrollToTop();
  At("OtherPanel/TouZiHelp").Show();
}

void Active_YuanBaoTouZi::ChangeNick() const {
  Find("Sure/Text").SetText(Player().loger.touzi.getin != 0 ? "领取分成" : "确定投资");
}

// Without a running fund this only asks, and the purchase waits for the confirmation. With one it
// draws for the running tier, whichever tier is selected.
void Active_YuanBaoTouZi::NewMethod1() {
  if (Player().loger.touzi.getin == 0) {
    Confirm(FundPreview(Selected(), Player().loger), [this] { QueQingTouZi(); });
    return;
  }
  const FundOutcome outcome = DrawDividend(Player(), Today());
  if (outcome.save) SaveAndUpload();
  // The message is empty when `getin` names no tier, and then there is nothing to say.
  if (!outcome.message.empty()) ShowTip(outcome.message);
  ShowIntroduce();
  RefreshTopBar();
}

void Active_YuanBaoTouZi::QueQingTouZi() {
  const FundOutcome outcome = BuyFund(Player(), level, Today());
  ShowTip(outcome.message);
  // Some refusals ask for a save too, such as too few coins, so passing this line does not prove a
  // purchase. The calls below read the player's state again instead of assuming one.
  if (!outcome.save) return;
  ChangeNick();
  ShowIntroduce();
  RefreshTopBar();
  SaveLocally();
}

}  // namespace
}  // namespace stillpeak
