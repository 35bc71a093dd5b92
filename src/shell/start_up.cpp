// Start-up, and the buttons that belong to no single screen.
#include "combat/start_battle.hpp"
#include "core/load_config.hpp"
#include "core/text.hpp"
#include "engine/platform.hpp"
#include "engine/runtime.hpp"
#include "inventory/knapsack.hpp"
#include "net/login_role.hpp"
#include "net/stored_login.hpp"
#include "progression/realm_panel.hpp"
#include "shell/admit.hpp"
#include "shell/chat.hpp"
#include "shell/developer_panel.hpp"
#include "shell/device.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/settings_panel.hpp"
#include "shell/toast_tip.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

constexpr float kMinute = 60;
constexpr int kRankingLevel = 200;
constexpr int kRankingSignInDays = 3;
// In K coins, by the number of quick fights already taken today.
constexpr int kQuickFightPrices[] = {0, 200'000, 500'000, 800'000, 1'000'000};

const ScriptType<HelloBmob2> kHelloBmob("HelloBmob2");

void CopyRoleId() {
  // The stored login is a list split at '#', and the fourth field is the one copied. With fewer
  // fields, as when nobody is signed in, the button does nothing.
  const std::vector<std::string> fields = Split(StoredLogin(), '#');
  if (fields.size() < 4) return;
  ToolS::Copy(fields[3]);
  ShowTip(
      "字母ID复制成功\n游戏分为数字ID和字母ID这2种，记住其中一个即可，其中数字ID只能进游戏查看，也方便记。字母ID是被封号也可以查看的，如有误封可以粘给群主解决");
}

// The price of the next quick fight; nothing, after a tip, when it cannot be had.
std::optional<int> QuickFightPrice() {
  // A negative count is read as zero, which keeps the index below from falling before the start of
  // the price table.
  const int taken = std::max(0, Player().loger.quickFight);
  // The length of the table is also the daily limit: with five prices, counts 0 to 4 have one and
  // 5 is refused.
  if (taken >= std::ssize(kQuickFightPrices)) {
    ShowTip("<color=#FF4500>当日快速战斗已达上限</color>");
  } else if (Player().lingshi < kQuickFightPrices[taken]) {
    ShowTip(fmt::format("本次快速战斗需要{}KB", kQuickFightPrices[taken]));
  } else {
    return kQuickFightPrices[taken];
  }
  return std::nullopt;
}

void OfferQuickFight() {
  const std::optional<int> offered = QuickFightPrice();
  if (!offered) return;
  // With one fight taken today the price is 200'000, so the text offers number 2 for 200'000 /
  // 10'000 = 20万.
  const std::string terms = *offered == 0 ? "每天第一次快速战斗免费"
                                          : fmt::format("当前为第{}次快速战斗，需要消耗{}万KB",
                                                        Player().loger.quickFight + 1, *offered / 10'000);
  Confirm("<color=#FF4500>" + terms + "，可领取2小时的离线收益，是否现在领取</color>", [offered] {
    // The price is worked out again on confirmation, because the count and the coins may have
    // changed while the question stood open. The fight goes ahead only at the price the player
    // saw; another price leads to a new question, and no price means that QuickFightPrice has just
    // shown the reason.
    const std::optional<int> price = QuickFightPrice();
    if (price == offered) {
      // The cost is passed as a negative amount; the free first fight passes 0.
      LoginRole::instance->TwoHourEndclose(-*price);
    } else if (price) {
      OfferQuickFight();
    }
  });
}

struct RankList {
  const char* button;
  const char* title;
  const char* kind;
};

constexpr RankList kRankLists[] = {
    {"Rank1", "排行榜-等级", "Level"}, {"Rank2", "排行榜-战力", "CE"}, {"Rank3", "排行榜-灵兽塔", "LST"}};

void OpenRankList(const RankList& opened) {
  const Node panel = At("OtherPanel/RankingPanel");
  panel.Find("Text").SetText(opened.title);
  // Compares addresses, not contents, so `opened` must be an element of kRankLists itself. A copy
  // would leave all three buttons unselected.
  for (const RankList& list : kRankLists) panel.Find(list.button).SetSelected(&list == &opened);
  panel.Show();
  LoginRole::instance->UpdateRank(opened.kind, /*query=*/true, /*tip=*/true);
}

void BindRankButtons() {
  At("TopUI/Rank").OnClick([] {
    // The sign-in days are checked before the level, so a player who lacks both sees just the
    // first refusal.
    if (!Admit(Player().SignInDays() >= kRankingSignInDays, Tables().rankRefusalText)) return;
    if (Admit(Player().lv >= kRankingLevel, "200级开放排行榜")) OpenRankList(kRankLists[0]);
  });
  for (const RankList& list : kRankLists) {
    At("OtherPanel/RankingPanel").Find(list.button).OnClick([&list] { OpenRankList(list); });
  }
}

void BindSpeedButtons() {
  constexpr std::pair<const char*, float> kSpeeds[] = {{"Exit_01", 1}, {"Exit_02", 5}, {"Exit_03", 10}};
  for (const auto& [name, speed] : kSpeeds) {
    const Node button = At("Fight/Fighting").Find(name);
    // The handlers are bound in every build; hiding the buttons is what keeps the speeds to the
    // editor version.
    button.SetActive(HelloBmob2::IsEditorVersion());
    // Copies the number, because kSpeeds is local and gone by the time the button is pressed.
    button.OnClick([scale = speed] { Engine().SetTimeScale(scale); });
  }
}

}  // namespace

// The other screens' `instance` pointers are used here without a check, so those scripts must
// exist before this runs.
void HelloBmob2::OnCreate() {
  Find("BigBigBG").Show();
  Device().KeepAwake();
  Find("OtherPanel/NoticePanel/AddGroup").OnClick([] { UIManager2::instance->AddQQGroup(); });
  Find("OtherPanel/NoticePanel/Account").OnClick(CopyRoleId);
  chat = Find("Fight/Chat").Get<Chat>();
  toast = Find("ToastTip").Get<ToastTip>();

  StartBattle2::instance->Init();
  Knapsack2::instance->Init();
  UIManager2::instance->Init();
  if (IsEditorVersion()) AddDeveloperTools(node());
  Find("SettingPanel/Download").SetActive(!UIManager2::DownloadLink().empty());
  Find("TopUI/Version").SetText(LoginRole::instance->GetVersion());
  LoginRole::instance->Init();

  Find("Fight/Fighting/QuickFight").OnClick(OfferQuickFight);
  BindSpeedButtons();
  RoleJingJie::instance->Init();
  BindRankButtons();
}

// May be called again: the figures and the worn slots are redrawn each time, the rest happens
// once.
void HelloBmob2::Init() {
  UIManager2::instance->UpdateALLUI();
  UIManager2::instance->UpdateEquip();
  // Reads the old value and clears the flag in one step. Without it each further call would start
  // another minute timer and throw the player back to the Fight tab.
  if (!std::exchange(first, false)) return;
  node().Repeat(kMinute, kMinute, [this] { UpdateToTime(); });
  UIManager2::instance->SelectionDownFunction("Fight");
}

// Hides the code, ID, account and download entries, and shows a start-over button that skips the
// typed phrase of the settings panel.
void HelloBmob2::RIOS() {
  for (const char* path : {"HeadBG/CDK", "HeadBG/ID", "OtherPanel/NoticePanel/Account",
                           "SettingPanel/Download", "SettingPanel/TextCenter"}) {
    Find(path).Hide();
  }
  const Node startOver = Find("SettingPanel/SignGame");
  startOver.Show();
  startOver.SetOnClick([] { Setting2::instance->NewMethod1(); });
}

}  // namespace stillpeak
