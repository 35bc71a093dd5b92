// The minute timer, quitting and the loading screen.
#include "core/player.hpp"
#include "core/random.hpp"
#include "core/saturate.hpp"
#include "engine/platform.hpp"
#include "inventory/knapsack.hpp"
#include "net/login_role.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

constexpr int kMinutesPerNotice = 10;
constexpr int kUploadsIn99Minutes = 32;
constexpr float kQuitDelay = 3;

// A loading screen: fills its bar for about seven seconds, then loads the game again.
class LoadingError : public Script {
 public:
  void OnStart() override { Start(Load()); }

 private:
  Task Load() {
    constexpr float kTick = 0.2f;
    constexpr float kDuration = 7;
    float fill = 0;
    for (float elapsed = 0; elapsed <= kDuration; elapsed += kTick) {
      fill += fill < 0.6f ? Rng().Float(0.01f, 0.04f) : 0.003f;
      Find("Image_01").SetFill(fill);
      Find("Text").SetText(LoginRole::instance->pdd.account);
      co_await Seconds(kTick);
    }
    ReloadGame();
  }
};

const ScriptType<LoadingError> kLoadingError("LoadingError");

}  // namespace

void HelloBmob2::UpdateToTime() {
  if (--quittime < 0) {
    ShowTip("检测到当前设备8小时没有联网，3秒钟后自动退出游戏");
    Quit();
  }
  AddTo(Player().loger.alltime, 1);
  if (quittime % kMinutesPerNotice == 0) LoginRole::instance->GetNotice();
  Knapsack2::instance->SaveGame(/*cloud=*/Rng().Int(1, 100) <= kUploadsIn99Minutes);
  LoginRole::instance->Cgt();
}

void HelloBmob2::Quit() {
  Start(LateQuit());
}

Task HelloBmob2::LateQuit() {
  co_await Seconds(kQuitDelay);
  Device().Quit();
}

void HelloBmob2::OnQuit() {
  // A batch that is cut short keeps what it has done; a level rush can only be had once, so it counts whole
  // or not at all.
  Knapsack2::instance->save = savecloudgame;
  SaveLocally();
}

}  // namespace stillpeak
