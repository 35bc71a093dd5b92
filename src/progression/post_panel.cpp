/*
 * Shows the player's post and promotes to the next one once the total of kills reaches its
 * threshold. Promotion compares the kills without spending them, so they go on counting toward the
 * following post. jobQuality holds the place in the post table; the price and the rows are looked
 * up from it, and Promote stores the new place, saves and redraws.
 */
#include "core/player.hpp"
#include "core/text.hpp"
#include "progression/gauge.hpp"
#include "progression/rules/track.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

enum PostColumn { kIndex, kGrade, kBonus, kPrestige, kOffice };

// The bonus is a fraction that serves attack, defence and life alike: 0.125 prints as 12.50% on
// three lines.
std::string PostLines(std::string_view heading, Row post) {
  return fmt::format("{0}{1}\n攻击+{2}%\n防御+{2}%\n生命+{2}%", heading, post.View(kGrade),
                     FormatFixed(post.Float(kBonus) * 100, 2));
}

// The official post, earned with prestige: a point for every monster ever killed.
class Job : public Script {
 public:
  void OnCreate() override {
    Find("Upgrade").OnClick([this] { Promote(); });
  }

  void OnShow() override {
    const PlayerCopy& player = Player();
    const std::optional<int> needed = PrestigeNeeded();
    std::string progress =
        fmt::format("角色每击杀1个怪物可获得1点威望，威望可兑换官职，当前累计击杀怪物\n{}/{}", player.Kills(),
                    needed ? std::to_string(*needed) : kAtTop);
    if (HelloBmob2::IsEditorVersion())
      progress += fmt::format("在线击杀{}离线击杀{}", player.killdog, player.killoff);

    Find("Title").SetText(player.jobTitle);
    Find("Introduce/Text").SetText(progress);
    DrawGauge(Find("Introduce/Gauge"), player.Kills(), needed);
    Find("Left/Text").SetText(PostLines("当前官职：", PostAbove(0)));
    Find("Right/Text").SetText(needed ? PostLines("下阶官职：", PostAbove(1)) : kAtTop);
    LabelStepButton(Find("Upgrade"), fmt::format("晋升{}", PostAbove(1).View(kOffice)), /*atTop=*/!needed);
  }

 private:
  static std::optional<int> PrestigeNeeded() { return kPostTrack.CostFrom(Tables(), Player().jobQuality); }

  // The stored place is clamped into the table before steps is added; 0 asks for the current post
  // and 1 for the next.
  static Row PostAbove(int steps) {
    return kPostTrack.RowAt(Tables(), kPostTrack.Clamp(Tables(), Player().jobQuality) + steps);
  }

  void Promote() {
    const std::optional<int> needed = PrestigeNeeded();
    // An empty needed means the top post. It is tested first because the comparison dereferences
    // it.
    if (!needed || Player().Kills() < *needed) {
      ShowTip(needed ? "你的威望不足\n在线击杀怪物和离线都可获得威望" : kAtTop);
      return;
    }
    const Row next = PostAbove(1);
    Player().jobTitle = fmt::format("{} {}", next.View(kGrade), next.View(kOffice));
    Player().jobQuality = next.Int(kIndex);
    SaveLocally();
    RefreshTopBar();
    OnShow();
    ShowTip("升级成功");
  }
};

const ScriptType<Job> kJob("Job");

}  // namespace
}  // namespace stillpeak
