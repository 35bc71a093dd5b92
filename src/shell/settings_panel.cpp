/*
 * Wires the buttons of the settings panel to their actions. Those that touch the save or the
 * account ask twice or want a typed phrase first, and the work starts in the callback of the last
 * question. The actions share the player record and the single instances of the login, bag and
 * main screen.
 */
#include "shell/settings_panel.hpp"

#include "core/player.hpp"
#include "engine/platform.hpp"
#include "inventory/knapsack.hpp"
#include "net/login_role.hpp"
#include "net/stored_login.hpp"
#include "shell/admit.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/model_view.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

constexpr int kUploadButtonLevel = 10;
constexpr char kAskAgain[] = "为防止误操作，请再点击确定";

const ScriptType<Setting2> kSetting("Setting2");

void Upload() {
  if (!Admit(Player().lv >= kUploadButtonLevel, "等级大于10可上传")) return;
  ShowTip("正在将存档上传至服务器...如果上传成功，此弹窗会关闭");
  LoginRole::instance->showtip = true;
  Knapsack2::instance->save = true;
  Knapsack2::instance->savetest = 1;
  SaveAndUpload();
}

void AskToUpload() {
  // The second question is opened from the callback of the first, so Upload needs both answers.
  Confirm(kAskAgain, [] {
    Confirm(
        "云存档只是备份在服务器的一个存档，经大量测试，有极小概率会存档不上导致回档，所以不要频繁使用此功能，请再次点击确定",
        Upload);
  });
}

void AskToDownload() {
  Confirm(kAskAgain, [] {
    ShowTip("正在从服务器搬运存档...如果下载成功，此弹窗会关闭");
    LoginRole::instance->GetPlayerInServer();
  });
}

void FlipModel() {
  ShowTip(
      "出现黑屏，可能是设备的显卡不支持3D模型显示的部分功能，目前没有解决办法，只能暂时隐藏模型。如果仍然黑屏，请到玩家群寻求帮助\n再次点击可恢复显示模型");
  // A reference into the player record, so the flipped value is what SaveLocally stores below.
  bool& showmode = Player().loger.showmode;
  showmode = !showmode;
  SetModelShown(showmode);
  // The model comes back only over the role sheet, never over the page that is open.
  if (At("Model").IsShown())
    UIManager2::instance->SelectionDownFunction(At("Role").IsShown() ? "Role" : "Pet");
  SaveLocally();
}

void SignOut() {
  Device().Preferences().Clear();
  StoreLogin("");
  Knapsack2::instance->InitNewGame(Knapsack2::kKeepLogin);
  ShowTip("清空完毕，重进可以登陆其他账号");
  HelloBmob2::instance->Quit();
}

void AskToSignOut() {
  // Static because the inner callback uses the text without capturing it, after this function has
  // returned.
  static const std::string kAdvice = "\n如果是换设备换手机，只需要退出游戏即可，不需要退出账号";
  Confirm("登陆其他账号会清空当前的账号数据" + kAdvice,
          [] { Confirm("确定清空当前数据吗？" + kAdvice, SignOut); });
}

}  // namespace

void Setting2::OnCreate() {
  Find("Sign").OnClick([this] { Sign(/*tip=*/true); });
  Find("Download").OnClick([] { UIManager2::instance->AddWangPan(); });
  Find("UpFile").OnClick(AskToUpload);
  Find("DownFile").OnClick(AskToDownload);
  Find("BlackFix").OnClick(FlipModel);
  Find("AccountSelect").OnClick(AskToSignOut);
  Find("ExitGame").OnClick([] { Confirm("是否要退出游戏", [] { HelloBmob2::instance->Quit(); }); });
  Find("ResetGamePanel/Sure").OnClick([this] {
    // Anything but the exact phrase, an empty field included, gets the tip and changes nothing.
    if (Find("ResetGamePanel/InputField").Text() == "我要清号") return NewMethod1();
    ShowTip("为防止误操作，需要在上边的输入框里输入“我要清号”才可以真正清除存档");
  });
}

// Erases nothing itself: it sets pass2 and swaps the settings for the CreatRole panel. After RIOS
// the SignGame button leads here as well.
void Setting2::NewMethod1() {
  Find("ResetGamePanel").Hide();
  node().Hide();
  HelloBmob2::instance->pass2 = 1;
  At("CreatRole").Show();
  At("BigBigBG").Hide();
}

}  // namespace stillpeak
