// One enhancement try, from the press of "Sure" to the save, and the chain of automatic tries.
#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "inventory/bag_screen.hpp"
#include "inventory/enhance_panel.hpp"
#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "inventory/rules/blessing_items.hpp"
#include "inventory/rules/enhancement.hpp"
#include "net/login_role.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

// From this level a press of "Sure" goes through the device, platform and server checks in
// PressSure; at 24 it starts Enhance at once. Tries started by GoOnOrStop ask the server at any
// level.
constexpr int kOnlineFromLevel = 25;
constexpr int kWindowsCap = 15;
constexpr char kWindowsRefusal[] = "强化已达上限，手机登陆可解锁";
constexpr float kLockSeconds = 0.1f;

// `after` is the level read once the try is over. Dropped leaves the switch for the last return,
// so each outcome has its own case and its own text.
std::string Report(EnhanceOutcome outcome, int before, int after, std::string_view blessing) {
  switch (outcome) {
    case EnhanceOutcome::Granted:
      return fmt::format("<color=red>恭喜你！当前强化等级从 {} 提升至 {} </color>", before, after);
    case EnhanceOutcome::Raised:
      return fmt::format("<color=red>恭喜你！强化等级提升至<color=red>{}</color></color>", after);
    case EnhanceOutcome::TooLowToDrop: return "<color=blue>强化失败，强化等级>=12时会降低1级</color>";
    case EnhanceOutcome::KeptByBlessing:
      return fmt::format("<color=blue>强化失败，<color=red>{}</color>生效，此次强化不降级</color>",
                         DropGuardName(blessing));
    case EnhanceOutcome::KeptByLuck: return "<color=blue>强化失败</color>";
    case EnhanceOutcome::KeptAtSafeLevel:
      return "<color=green>强化失败，触发超级强化BUFF：30级以上每隔4级会触发不掉级，包括30级</color>";
    case EnhanceOutcome::KeptByPity: return "<color=blue>触发非酋保底机制，本次强化不降级</color>";
    case EnhanceOutcome::Dropped: break;
  }
  return fmt::format("<color=blue>强化失败，等级降低至{}</color>", after);
}

}  // namespace

void EnhanceEquipment::PressSure() {
  if (Level() < kOnlineFromLevel) return Start(Enhance());
  if (RefuseOnNewDevice()) return;
  if (HelloBmob2::ISPC()) {
    ShowTip(kWindowsRefusal);
  } else {
    Start(EnhanceOnline());
  }
}

// The button is off while the try runs and for kLockSeconds after it, so a quick second press
// cannot start another one. The next automatic try is started inside Enhance2, so this lock does
// not hold it back.
Task EnhanceEquipment::Enhance() {
  bu.SetEnabled(false);
  Enhance2();
  co_await Seconds(kLockSeconds);
  bu.SetEnabled(true);
}

// A task of the panel, so closing the panel while the server is being asked calls the try off.
Task EnhanceEquipment::EnhanceOnline() {
  // Without a yes from the server nothing is paid, and an automatic chain ends here as well,
  // because only Enhance2 reaches GoOnOrStop.
  const bool online = co_await LoginRole::instance->GoSeverEquipStrong();
  if (online) co_await Enhance();
}

void EnhanceEquipment::Enhance2() {
  // A press while the blessing list is open only closes the list. This must stay ahead of the
  // payment, or that press would cost a stone.
  if (CloseBlessingList() || !MayTry()) return;
  const int before = Level();
  ll1ll1R = PityValue(Player());
  const bool blessed = !blessingID.empty();
  if (blessed && PityPreventsDrops(ll1ll1R, before)) AnnouncePity();

  // The attempt is put together before PayItems runs, so BlessingUseMax() is asked while the
  // blessing is still in the bag.
  const EnhanceTry attempt{ShownSlot(), blessingID, BlessingUseMax(), ll1ll1R};
  // With no blessing the first entry asks for none of it, so just the stone is paid. MayTry has
  // already found a stone, which is why the shortage tip names the blessing.
  if (!PayItems({{blessingID, blessed ? 1 : 0}, {item_id::kEnhanceStone, 1}})) {
    ShowTip("道具不足:" + ItemName(blessingID));
    return;
  }
  const EnhanceOutcome outcome = TryEnhancement(Player(), attempt, Tables().ratelist);
  if (Level() != before) RefreshShownSlot();
  const std::string report = Report(outcome, before, Level(), blessingID);

  // A granted level leaves early: it hides the panel and never reaches the automatic chain below.
  if (outcome == EnhanceOutcome::Granted) {
    ShowTip(report);
    UpdateBlessUI();
    SaveLocally();
    node().Hide();
    return;
  }
  // The switch has to go off before GoOnOrStop is considered, or the next try would already be
  // under way. A drop with another blessing, or with none, lets the chain go on.
  if (outcome == EnhanceOutcome::Dropped && autoStrong && blessingID == item_id::kTianGangStone) {
    autoStrong = false;
    ShowTip("强化失败导致掉级，为减少不必要的损失，强化辅助已经自动关闭");
  }
  ShowToast(report);
  const bool succeeded = outcome == EnhanceOutcome::Raised;
  if (succeeded && IsChosenPerLevel(blessingID)) node().Hide();
  if (autoStrong) GoOnOrStop(succeeded);
  SaveAndUpload();
  UpdateBlessUI();
}

// Says why not, and closes the panel when the slot can go no higher.
bool EnhanceEquipment::MayTry() const {
  if (Held(item_id::kEnhanceStone) <= 0) {
    ShowTip("缺少强化必要材料" + ItemName(item_id::kEnhanceStone));
    return false;
  }
  // Checked on each try and not just on the press, so an automatic chain that climbs from 14 to 15
  // on Windows stops at its next try.
  if (Level() >= kWindowsCap && HelloBmob2::ISPC()) {
    ShowTip(kWindowsRefusal);
    return false;
  }
  if (const std::optional<std::string> ceiling = EnhancementCeiling(Player().lv, Level(), blessingID)) {
    ShowToast(*ceiling);
    node().Hide();
    return false;
  }
  return true;
}

// A chain of tries would otherwise pile up dialogs that each need a press.
void EnhanceEquipment::AnnouncePity() {
  if (pityTip_.IsShown()) return;
  pityTip_ = ShowFirmTip("检测到你正在使用祝福道具\n<color=blue>触发非酋保底机制，强化失败不降级</color>");
}

// A failure always leads to another try; only a success that reaches nextStrong ends the chain.
// With nextStrong at 20, a rise from 18 to 19 goes on and a rise from 19 to 20 stops.
void EnhanceEquipment::GoOnOrStop(bool succeeded) {
  if (!succeeded || Level() < nextStrong) return Start(EnhanceOnline());
  ShowTip("已经达到设定的强化等级，自动停止强化");
  node().Hide();
  Knapsack2::instance->showequip.Hide();
}

}  // namespace stillpeak
