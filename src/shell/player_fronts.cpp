// The operations of the player record that draw on the running game.

#include "combat/start_battle.hpp"
#include "core/attributes.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "engine/platform.hpp"
#include "inventory/items.hpp"
#include "net/login_role.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {

void PlayerCopy::Init() {
  Init(At("CreatRole/InputField").Text(), Tables(), Now(), Rng());
}

void PlayerCopy::UpdateATT() {
  const bool newBest = ComputeAttributes(*this, Tables(), Now(), Notice().moreExp);
  LoginRole::instance->MoreExp(lv, moreExp);
  if (newBest) StartBattle2::instance->battlenext.Show();
}

void PlayerCopy::OriSkillMoreLV() {
  constexpr int kFirstLevelWithEffect = 3;
  const int resonance = GetZhuLingGongMing();
  skillMoreLv.fill(resonance);
  if (resonance >= kFirstLevelWithEffect && set.showZLEffect) OpenTexiao(true, resonance);
}

void PlayerCopy::OpenTexiao(bool open, int skillMlv) {
  for (int i = 0; i < kSlotCount; ++i) {
    if (i == slot::kMount || i == slot::kFashion) continue;
    // The low resonance levels have no effect to find.
    UIManager2::WornSlot(i).TryFind(fmt::format("TeXiao{}", skillMlv)).SetActive(open);
  }
}

void PlayerCopy::Save() {
  // The notice check at the start of a run must still see the version that wrote the last save.
  constexpr double kQuietSeconds = 60;
  if (Device().RunTime() < kQuietSeconds) return;
  loger.oldtime2 = Now().TimeStamp();
  loger.oldversion = AppVersion();
}

void PlayerCopy::SetXM(bool win) {
  SetXM(win, LoginRole::instance->lo);
}

void PlayerCopy::AddLibraryProp(const std::string& id, float count) {
  GiveItem(id, ToInt(count));
}

}  // namespace stillpeak
