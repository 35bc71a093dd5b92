#include "activities/rules/sign_in.hpp"
#include "core/player.hpp"
#include "net/login_role.hpp"
#include "progression/rules/blessings.hpp"
#include "shell/settings_panel.hpp"

namespace stillpeak {
namespace {

constexpr char kAskToSwitchOff[] = "是否要关闭自动挂机权限，关闭后在线打关卡可获得正常收益";
constexpr char kAskToSwitchOn[] =
    "黄金、钻石、至尊建议开启，没时间在线打怪的建议开启，<color=red>1.有时间在线打怪2.一刀一个怪3.开了任意一种月卡这3个条件都满足的情况下建议关闭</color>3个条件只要一个不满足就还是建议开启\n<color=green>以上还不清楚差别的话就开启</color>";
constexpr char kPrivilegeTerms[] =
    "<size=26>挂机权限开启后在线打关卡无法获得收益，三卡每2.2秒（任意2卡2.4秒，任意1卡2.8秒，10-100级10秒，<color=orange>普通玩家100级以上每50级减少1秒，4秒为极限</color>）获取一次当前关卡等级收益（经验、KB和装备），在线打关卡的怪不获得任何收益，通过领取离线按钮获得，但掉落、计算方式和离线不同。<color=red>默认是关闭状态，需要在祝福界面手动开启</color></size>";

void OfferHangUpSwitch() {
  const bool on = Player().loger.hangvip;
  Confirm(on ? kAskToSwitchOff : kAskToSwitchOn, [on] {
    if (Player().loger.hangvip == on) LoginRole::instance->IEPLANT();
  });
  ShowToast(kPrivilegeTerms);
}

// The player's standing benefits on one page, with the sign-in, the membership and the hang-up privilege.
class ZhuFuPanel : public Script {
 public:
  void OnCreate() override {
    Find("HangVip").OnClick(OfferHangUpSwitch);
    Find("Sign").OnClick([this] {
      Setting2::instance->Sign(/*tip=*/true);
      OnShow();
    });
    Expose("ShowBlessings", [this] { OnShow(); });
  }

  void OnShow() override {
    float eventExp = Notice().moreExp;
    LoginRole::instance->MoreExp(Player().lv, eventExp);
    Find("VIPPanel").Hide();
    const bool signedIn = HasSignedIn(Player(), Now());
    Find("Sign").SetSelected(signedIn);
    Find("Sign/Text").SetText(signedIn ? "已签到" : "可签到");
    Find("HangVip").SetText(Player().loger.hangvip ? "当前挂机特权：开" : "当前挂机特权：关");
    Find("Introduce/Text").SetText(BlessingSummary(Player(), Tables(), eventExp));
  }
};

const ScriptType<ZhuFuPanel> kZhuFuPanel("ZhuFuPanel");

}  // namespace
}  // namespace stillpeak
