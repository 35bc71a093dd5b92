#include "core/levels.hpp"

#include "core/player.hpp"
#include "inventory/knapsack.hpp"
#include "net/login_role.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

// At this level the account's screenshot has a notice of its own.
constexpr int kLevelWithoutTip = 3;

// The save stays tied to the role under which it passed its first levels.
void BindToRole(PlayerCopy& player) {
  constexpr int kBindingLevel = 20;
  constexpr int kHighestPlaceholderId = 9;
  if (player.lv < kBindingLevel || player.loger.roleid <= kHighestPlaceholderId) {
    player.loger.roleid = LoginRole::instance->pdd.roleId;
  }
}

}  // namespace

float PlayerCopy::AddExp(std::int64_t count) {
  const std::int64_t added = GainExp(*this, count);
  NewMethod1();
  return static_cast<float>(added);
}

void PlayerCopy::NewMethod1() {
  while (CanLevelUp(*this, Tables())) {
    const int freePoints = RaiseLevel(*this, Tables());
    RefreshTopBar();
    BindToRole(*this);
    LevelUp();
    UIManager2::instance->UpdateALLUI();
    if (HelloBmob2::instance->savecloudgame) Knapsack2::instance->save = true;
    SaveAndUpload();
    if (lv != kLevelWithoutTip) {
      ShowTip(fmt::format(
          "<color=red>恭喜你升到 {} 级</color>\n获得<color=orange>{}</color>点可分配属性\n点击角色》分配》可自由分配属性点",
          lv, freePoints));
    }
    if (HelloBmob2::IsEditorVersion()) return;
  }
}

}  // namespace stillpeak
