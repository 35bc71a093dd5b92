// The Role tab's strip, and the page that assigns free attribute points.
#include "core/attributes.hpp"
#include "core/player.hpp"
#include "progression/rules/attribute_points.hpp"
#include "shell/admit.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

// A player of exactly this level is let in, since ActivitiesLock refuses only those below it.
constexpr int kActivitiesLevel = 30;
constexpr int kMartialArtsStage = 5'000'501;  // of the normal map, shown as level 1000

// A tab, and what keeps the player from it: a tip, empty once it is open.
struct Tab {
  const char* button;
  const char* panel;
  // Null means that the tab is open to everybody; Enter then skips the check.
  std::string_view (*lock)(const PlayerCopy& player) = nullptr;
  bool showsModel = false;
};

std::string_view MartialArtsLock(const PlayerCopy& player) {
  return player.autoMapBattle < kMartialArtsStage ? "关卡1000级开放武学" : "";
}

std::string_view ActivitiesLock(const PlayerCopy& player) {
  return player.lv < kActivitiesLevel ? "30级可参与活动" : "";
}

// The level is tested before the aspect, so a player who lacks both is told only about the level.
std::string_view DivineOutfitLock(const PlayerCopy& player) {
  if (player.lv < kDivineOutfitLevel) return "境界修炼到<color=red>神级</color>才可打造神装";
  if (player.jatt.shenxiang != kNiTianAspect) return "境界修炼到<color=red>逆天神相</color>才可打造神装";
  return "";
}

constexpr Tab kTabs[] = {
    {"TopFunction/Skill", "SkillPanel"},
    {"TopFunction/Job", "JobPanel"},
    {"TopFunction/ZhuFu", "ZhuFuPanel"},
    {"TopFunction/Heart", "HeartPanel", MartialArtsLock},
    {"TopFunction/Avtive", "AvtivePanel", ActivitiesLock},
    {"TopFunction/ShenZhuang", "ShenZhuangPanle", DivineOutfitLock, /*showsModel=*/true},
};

struct Attribute {
  const char* row;
  int PlayerCopy::*assigned;
};

constexpr Attribute kAttributes[] = {{"ChangePoint/Attack", &PlayerCopy::signAttack},
                                     {"ChangePoint/HP", &PlayerCopy::signHP},
                                     {"ChangePoint/Defence", &PlayerCopy::signDefence}};

class RolePanel : public Script {
 public:
  void OnCreate() override {
    // The handlers keep references to entries of kTabs, which stay valid because the array has
    // static storage; a reference to a local copy would dangle.
    for (const Tab& tab : kTabs) Find(tab.button).OnClick([this, &tab] { Enter(tab); });
    Find("RolePanle/ChangePoint").OnClick([this] { OpenPoints(); });
    for (const Attribute& attribute : kAttributes) {
      Find(attribute.row).Find("Sure").OnClick([this, &attribute] { ChangePoint(attribute); });
    }
  }

 private:
  void Enter(const Tab& tab) {
    // A refused tab returns before OpenPanel, so no page is closed or shown for it.
    if (tab.lock && Refused(tab.lock(Player()))) return;
    OpenPanel(tab.panel);
    // This has to follow OpenPanel, which hides the model for whichever page it opens.
    if (tab.showsModel) At("Model/LoadModel").SetActive(Player().loger.showmode);
  }

  void OpenPanel(std::string_view state) {
    UIManager2::instance->CloseRolePanel();
    Find(state).Show();
    At("Model/LoadModel").Hide();
    At("Model/ChiBang").Hide();
  }

  // Each field starts with the whole free count, so pressing Sure at once spends everything on
  // that attribute. With no free points the field reads 0, which AssignPoints takes as 1 and then
  // refuses.
  void OpenPoints() {
    OpenPanel("ChangePoint");
    WritePoints();
    for (const Attribute& attribute : kAttributes) {
      Find(attribute.row).Find("InputField").SetText(std::to_string(Player().canSignPoint));
    }
  }

  void ChangePoint(const Attribute& attribute) {
    // AssignPoints parses the raw text and changes nothing when it fails, so this branch has
    // nothing to undo or save.
    if (!AssignPoints(Player(), attribute.assigned, Find(attribute.row).Find("InputField").Text())) {
      ShowTip(fmt::format("当前可分配的点数为：{}", Player().canSignPoint));
      return;
    }
    SaveLocally();
    UIManager2::instance->UpdateALLUI();
    WritePoints();
    ShowToast("属性分配成功");
  }

  // Rewrites the free count and the assigned counts but not the input fields, which OpenPoints
  // fills.
  void WritePoints() const {
    Find("ChangePoint/Tip").SetText(fmt::format("当前可分配属性点：{}", Player().canSignPoint));
    for (const auto& [row, assigned] : kAttributes) {
      Find(row).Find("Assigned").SetText(fmt::format("已分配 {}", Player().*assigned));
    }
    UIManager2::instance->UpdateCenterUI(/*changePoint=*/true);
  }
};

const ScriptType<RolePanel> kRolePanel("RolePanel");

}  // namespace
}  // namespace stillpeak
