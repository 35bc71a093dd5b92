#include <utility>

#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "core/text.hpp"
#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "net/login_role.hpp"
#include "net/player_info.hpp"
#include "net/rules/nick.hpp"
#include "net/session.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

// What the two panels that take a name have in common.
class NamePanel : public Script {
 public:
  void OnCreate() override {
    Find("Rand").OnClick([this] { Rand(); });
    Find("Create").OnClick([this] { Create(); });
  }
  void OnShow() override { Find("LimitTip").Hide(); }

 protected:
  virtual void Create() = 0;

  std::string Nick() const { return Find("InputField").Text(); }
  void Rand() const { Find("InputField").SetText(HelloBmob2::GetNick()); }

  void ShowLimitTip(const std::string& text) const {
    Find("LimitTip").SetText(text);
    Find("LimitTip").Show();
  }

  // Cuts a name that is too long, and tells whether it was.
  bool LimitNick(const std::string& nick) const {
    if (Utf16Length(nick) <= kMaxNickLength) return false;
    ShowLimitTip("昵称不能超过7个字符");
    Find("InputField").SetText(CutToLength(nick, kMaxNickLength));
    return true;
  }

  bool RefuseBlockedNick() const {
    const bool blocked = Tables().HasBlockingWord(Nick());
    if (blocked) ShowTip("昵称中含有敏感词汇，请去除后再尝试");
    return blocked;
  }

  static bool RefuseWithoutCard() {
    const bool lacking = Held(item_id::kRenameCard) < 1;
    if (lacking) ShowTip("道具不足");
    return lacking;
  }

  void Rename(bool cloud) const {
    if (!PayItem(item_id::kRenameCard, 1)) return;
    GiveNick(Player(), Nick());
    ShowToast("改名成功");
    Knapsack2::instance->OpenBag("Collection");
    RefreshTopBar();
    Knapsack2::instance->SaveGame(cloud);
  }
};

// Names a new role, for a registration or for the game reset.
class CreatRole : public NamePanel {
 public:
  void OnCreate() override {
    NamePanel::OnCreate();
    Find("InputField").OnTextChanged([this](const std::string& nick) { LimitNick(nick); });
    Find("Back").OnClick(Back);
  }

 private:
  static void Back() {
    const bool wasReset = std::exchange(HelloBmob2::instance->pass2, 0) == 1;
    // A support login that found no role has left behind the panel a game that would never be saved.
    if (!wasReset && PlayerInfo::Current().readOtherAccount) ReloadGame();
  }

  void Create() override {
    const int pass = HelloBmob2::instance->pass;
    if (pass == kPassNewRole) {
      CheckNick(/*newplayer=*/true);
    } else if (pass == kPassRename) {
      if (!RefuseWithoutCard()) CheckNick(/*newplayer=*/false);
      node().Hide();
    } else {
      ShowTip(fmt::format("网络超时，请重新进入游戏{}", pass));
    }
  }

  // Gives an acceptable name to a new role, or else to the present one.
  void CheckNick(bool newplayer) const {
    if (Nick().empty()) return ShowLimitTip("你还没有输入新的昵称");
    if (RefuseBlockedNick()) return;
    if (newplayer) {
      StartNewRole();
    } else {
      Rename(/*cloud=*/false);
    }
  }

  void StartNewRole() const {
    Knapsack2::instance->itemlist.clear();
    Knapsack2::instance->equipmentlist.clear();
    Player() = PlayerCopy();
    Player().Init();
    GiveNick(Player(), Nick());
    PlayerInfo::BeginRole();
    SaveLocally();
    if (std::exchange(HelloBmob2::instance->pass2, 0) == 1) {
      FinishReset();
    } else {
      LoginRole::instance->RegisterIEnumerator2();
    }
  }

  // An iOS app may not quit itself, so there the screen is redrawn in place.
  void FinishReset() const {
    node().Hide();
    if (!HelloBmob2::IOS()) {
      At("OtherPanel/ResetGameBG").Show();
      ShowTip("重置账号成功，正在退出游戏...");
      HelloBmob2::instance->Quit();
      return;
    }
    ShowLevelUnlocks();
    UIManager2& ui = *UIManager2::instance;
    ui.ClearSlots();
    ui.UpdateALLUI();
    ui.UpdateEquip();
    ui.SelectionDownFunction("Role");
  }
};

// Renames the role for a rename card.
class ChangeNick : public NamePanel {
  void Create() override {
    if (Nick().empty()) {
      ShowTip("你还没有输入昵称");
      return;
    }
    if (LimitNick(Nick())) return;
    if (RefuseWithoutCard()) {
      node().Hide();
    } else if (!RefuseBlockedNick()) {
      Rename(/*cloud=*/true);
      node().Hide();
    }
  }
};

const ScriptType<CreatRole> kCreatRole("CreatRole");
const ScriptType<ChangeNick> kChangeNick("ChangeNick");

}  // namespace
}  // namespace stillpeak
