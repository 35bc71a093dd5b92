// The activity hub: one door to each activity, behind its level and the notice's switch.
#include <algorithm>

#include "activities/rules/calendar.hpp"
#include "activities/rules/sign_in.hpp"
#include "core/player.hpp"
#include "core/text.hpp"
#include "net/login_role.hpp"
#include "shell/admit.hpp"

namespace stillpeak {
namespace {

class Active_ALL : public Script {
 public:
  void OnCreate() override;
  void OnShow() override;

  // Shows the panel `state` alone, or says why not. An empty name closes all.
  void OpenPanel(int limitLv, std::string_view state) const;
  // These say that an activity is over when its button names the next opening.
  void CloseTip(std::string_view state) const;
  void CloseTipGetReward(std::string_view state) const;

 private:
  bool HasEnded(std::string_view panel) const;
};

// The two activities whose pages only say that they are not open.
struct Active_CaiShen : Script {};
struct Active_LeiJiXiaoFei : Script {};

const ScriptType<Active_ALL> kHub("Active_ALL");
const ScriptType<Active_CaiShen> kGodOfWealth("Active_CaiShen");
const ScriptType<Active_LeiJiXiaoFei> kTotalSpending("Active_LeiJiXiaoFei");

struct Activity {
  const char* button;
  std::string_view panel;
  int level;
  bool LMNotice::*open;
  bool (*isListed)(DateTime now) = nullptr;  // null: on every day
  void (Active_ALL::*endedTip)(std::string_view) const = nullptr;
  std::string_view (*refusal)() = nullptr;  // asked before the level
};

// The ascension's windows are started by the sign-in.
std::string_view AscensionRefusal() {
  if (!HasSignedIn(Player(), Now())) return "签到后可参与此活动";
  if (Player().loger.zhanli.maxcelist.empty()) return "新版本更新后再签到一次可参与此活动";
  return "";
}

constexpr Activity kActivities[] = {
    {"YuanBaoTouZi", "YuanBaoTouZiPanel", 100, &LMNotice::openYBTZ},
    {"CaiShenDao", "CaiShenDaoPanel", 100, &LMNotice::openCaiShen, nullptr, &Active_ALL::CloseTip},
    {"ZhanLiFeiSheng", "ZhanLiFeiShengPanel", 100, &LMNotice::openZhanli, nullptr,
     &Active_ALL::CloseTipGetReward, AscensionRefusal},
    {"LeiJiXiaoFei", "LeiJiXiaoFeiPanel", 9999, &LMNotice::openXiaoFei, nullptr,
     &Active_ALL::CloseTipGetReward},
    {"FriendGift", "FriendGiftPanel", 500, &LMNotice::openGuanAi},
    {"StrongGift", "StrongPanel", 200, &LMNotice::openStrong, IsGiftPackDay},
    {"ShenZhuangGift", "ShenZhuangPanel", 500, &LMNotice::openShengZhuang, IsGiftPackDay},
    {"ZhuLingGift", "ZhuLingPanel", 600, &LMNotice::openZhuling, IsGiftPackDay},
    {"ZhanLing", "ZhanLingPanel", 100, &LMNotice::openZhanling},
    {"YunYouShop", "YunYouShopPanel", 100, &LMNotice::openZhanling, IsMerchantDay},
};

void Active_ALL::OnCreate() {
  for (const Activity& activity : kActivities) {
    const Node button = Find(activity.button);
    if (activity.isListed) button.SetActive(activity.isListed(Now()));
    button.OnClick([this, &activity] {
      if (activity.refusal && Refused(activity.refusal())) return;
      OpenPanel(activity.level, activity.panel);
    });
  }
}

void Active_ALL::OnShow() {
  OpenPanel(0, "");
  Find("ZhanLiFeiSheng/Text").SetText(AscensionLabel(Now()));
  for (const Activity& activity : kActivities) {
    const Node lock = Find(activity.button).TryFind("Lock");  // the doors to no activity yet have none
    lock.SetText(fmt::format("{}级", activity.level));
    lock.SetActive(Player().lv < activity.level);
  }
}

void Active_ALL::OpenPanel(int limitLv, std::string_view state) const {
  if (const Activity* activity = std::ranges::find(kActivities, state, &Activity::panel);
      activity != std::end(kActivities)) {
    if (!Admit(Player().lv >= limitLv, fmt::format("{}级才可参与此活动", limitLv))) {
      Find(state).Hide();
      return;
    }
    if (!Admit(Notice().*activity->open, "该活动正在维护中\n请关注游戏内公告或者群公告")) return;
    if (activity->endedTip) (this->*activity->endedTip)(state);
  }
  for (const Activity& activity : kActivities) Find(activity.panel).SetActive(activity.panel == state);
}

bool Active_ALL::HasEnded(std::string_view panel) const {
  return Contains(Find(ReplaceAll(panel, "Panel", "/Text")).Text(), "下次开启");
}

void Active_ALL::CloseTip(std::string_view state) const {
  if (HasEnded(state)) ShowTip("活动已经结束，请留意下次开启时间");
}

void Active_ALL::CloseTipGetReward(std::string_view state) const {
  if (HasEnded(state)) ShowTip("活动已经结束，相关数据不再更新，只能领取活动期间达成的奖励");
}

}  // namespace
}  // namespace stillpeak
