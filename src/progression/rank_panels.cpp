// Body refining, military rank and honour: one panel with three descriptions.
#include <array>

#include "core/item_ids.hpp"
#include "core/player.hpp"
#include "core/text.hpp"
#include "inventory/items.hpp"
#include "net/login_role.hpp"
#include "progression/gauge.hpp"
#include "progression/upgrade_track.hpp"

namespace stillpeak {
namespace {

// One printed figure; kind picks how Line formats it. Whole and Decimal are plain amounts and get
// the display offset, while Fraction is printed as a percentage without it.
struct Bonus {
  enum Kind { Whole, Decimal, Fraction };

  const char* label;
  Kind kind = Whole;
};

// What tells one rank page from another, so that RankPanel needs no case per rank. A track is paid
// with an inventory item if it names one, as kBody does, or else from a points field of the
// player, as in kMilitary and kHonour.
struct Rank {
  UpgradeTrack track;
  const char* name;
  const char* currency;
  int oneKeySteps;
  int displayOffset;             // shown figures lie this much, and LoginRole::lm, above the real ones
  std::array<Bonus, 6> bonuses;  // the table's columns from 1 on
};

constexpr Rank kBody{
    .track = {kBodyTrack, [](PlayerCopy& p) -> int& { return p.QuenchedBody; }, item_id::kBodyEssence},
    .name = "淬体",
    .currency = "淬体精华",
    .oneKeySteps = 100,
    .displayOffset = 4,
    .bonuses = {{{"攻击"}, {"防御"}, {"生命"}, {"力量"}, {"体力"}, {"耐力"}}}};

constexpr Rank kMilitary{.track = {.track = kMilitaryTrack,
                                   .level = [](PlayerCopy& p) -> int& { return p.junxie; },
                                   .points = [](PlayerCopy& p) -> int& { return p.loger.dpmCurScore; }},
                         .name = "军衔",
                         .currency = "战功",
                         .oneKeySteps = 10,
                         .displayOffset = 2,
                         .bonuses = {{{"攻击"},
                                      {"防御"},
                                      {"力量"},
                                      {"耐力"},
                                      {"攻击加成", Bonus::Fraction},
                                      {"最终伤害", Bonus::Fraction}}}};

constexpr Rank kHonour{.track = {.track = kHonourTrack,
                                 .level = [](PlayerCopy& p) -> int& { return p.rongyuLV; },
                                 .points = [](PlayerCopy& p) -> int& { return p.rongyu; }},
                       .name = "荣誉",
                       .currency = "荣誉值",
                       .oneKeySteps = 10,
                       .displayOffset = 1,
                       .bonuses = {{{"攻击"},
                                    {"生命"},
                                    {"力量"},
                                    {"体力"},
                                    {"所有属性", Bonus::Decimal},
                                    {"生命加成", Bonus::Fraction}}}};

// Draws the current and next rows of a track and levels it up, once or in a run. Both buttons go
// through LevelUp, which ends by saving and redrawing.
class RankPanel : public Script {
 public:
  explicit RankPanel(const Rank& rank) : rank_(rank) {}

  void OnCreate() override {
    Find("Sure").OnClick([this] { LevelUp(/*onekey=*/false); });
    Find("OneKey").OnClick([this] { LevelUp(/*onekey=*/true); });
  }

  void OnShow() override {
    const UpgradeTrack& track = rank_.track;
    const std::optional<int> cost = track.Cost();
    WriteRank(Find("Now"), "当前", track.Current());
    WriteRank(Find("New"), "下级", track.Next());
    // Must follow WriteRank, which has just put a rank heading into New/Text.
    if (!cost) Find("New/Text").SetText(kAtTop);
    Find("Title").SetText(fmt::format("{} {} 阶", rank_.name, track.Current().View(0)));
    Find("New/Tip").SetText(cost ? fmt::format("升级消耗{}：{}/{}", rank_.currency, track.Funds(), *cost)
                                 : kAtTop);
    DrawGauge(Find("New/Gauge"), track.Funds(), cost);
    LabelStepButton(Find("Sure"), "升级", /*atTop=*/!cost);
  }

 private:
  void LevelUp(bool onekey) {
    // Counts down the steps still untaken. If 100 are asked for and 37 succeed, 63 remain and the
    // player is told why; a full run ends at 0 without a tip.
    int steps = onekey ? rank_.oneKeySteps : 1;
    while (steps > 0 && rank_.track.Step()) --steps;
    if (steps > 0) ShowTip(WhyStopped(onekey));
    NewMethod();
  }

  // Closes every level-up, taken or not.
  void NewMethod() {
    SaveLocally();
    RefreshTopBar();
    OnShow();
  }

  std::string WhyStopped(bool onekey) const {
    const UpgradeTrack& track = rank_.track;
    // Read after the steps, so this is the price of the level that was not taken.
    const std::optional<int> cost = track.Cost();
    if (!cost) return kAtTop;
    if (track.item) return fmt::format("需要{}{}/{}", ItemName(track.item), track.Funds(), *cost);
    // On a points track a one-key run reports that it has finished, while a single press names the
    // shortage. Item-paid tracks have already returned with the shortage in both cases.
    return onekey ? "一键升级完毕" : fmt::format("需要{}/{}{}", track.Funds(), *cost, rank_.currency);
  }

  // Column 0 goes into the heading, columns 1 to 3 into the left text and 4 to 6 into the right,
  // which is why a Rank has six bonuses.
  void WriteRank(Node card, std::string_view which, Row row) const {
    const auto threeLines = [&](int first) {
      return fmt::format("{}\n{}\n{}", Line(row, first), Line(row, first + 1), Line(row, first + 2));
    };
    card.Find("Text").SetText(fmt::format("{}{}{}阶", which, rank_.name, row.View(0)));
    card.Find("Text_Left").SetText(threeLines(1));
    card.Find("Text_Right").SetText(threeLines(4));
  }

  // Column 1 is described by bonuses[0]. With lm at 0 and a displayOffset of 4, a stored 50 prints
  // as +54; a Fraction of 0.05 prints as +5%.
  std::string Line(Row row, int column) const {
    const auto [label, kind] = rank_.bonuses[column - 1];
    const int offset = LoginRole::instance->lm + rank_.displayOffset;
    if (kind == Bonus::Fraction) return fmt::format("{}+{}%", label, FormatGeneral(row.Float(column) * 100));
    if (kind == Bonus::Decimal) return fmt::format("{}+{}", label, FormatGeneral(row.Float(column) + offset));
    return fmt::format("{}+{}", label, row.Int64(column) + offset);
  }

  // Held by reference, so the Rank must outlive the panel, as the constants above do.
  const Rank& rank_;
};

// ScriptType is given a type and a name but no Rank, so the default constructor of this and the
// next two types picks it.
struct QuenchedBody : RankPanel {
  QuenchedBody() : RankPanel(kBody) {}
};

struct JunXieLV : RankPanel {
  JunXieLV() : RankPanel(kMilitary) {}
};

struct RongYu : RankPanel {
  RongYu() : RankPanel(kHonour) {}
};

const ScriptType<QuenchedBody> kQuenchedBody("QuenchedBody");
const ScriptType<JunXieLV> kJunXie("JunXieLV");
const ScriptType<RongYu> kRongYu("RongYu");

}  // namespace
}  // namespace stillpeak
