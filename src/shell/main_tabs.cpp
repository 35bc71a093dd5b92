// The bottom tabs.
#include <algorithm>

#include "core/player.hpp"
#include "core/random.hpp"
#include "inventory/knapsack.hpp"
#include "progression/wings.hpp"
#include "shell/admit.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/other_tab.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

constexpr const char* kTabs[] = {"Fight", "Role", "Bag", "Gang", "Pet", "Other"};
constexpr const char* kRolePanels[] = {"SkillPanel",  "JobPanel",   "ShenZhuangPanle", "ZhuFuPanel",
                                       "ChangePoint", "HeartPanel", "AvtivePanel"};
constexpr int kPetLevel = 205;

// The welcome hints, drawn from 33 lots. Those not listed are the plain greeting.
constexpr int kWelcomeLots = 33;
constexpr std::pair<int, const char*> lh[] = {
    {0, "装备回收的价格=装备的等级*装备的品质~"},
    {2, "上线10分钟，挂机24小时~"},
    {6, "有任何问题都可以在论坛艾特版主解决~"},
    {9, "遇到不正常的情况（bug）可以在论坛发布bug帖子领取奖励~"},
    {11, "熬死大佬，你就是大佬~"},
    {25, "多看攻略哦~"},
    {29, "更新游戏正确的方法是覆盖安装~"},
    {30, "云存档可以把你的存档放到服务器~"},
    {31, "手机丢失或者卸载游戏都可以通过id找回~"},
    {32, "点击头像，右下角，可以复制自己的id~"},
};

const ScriptType<UIManager2> kUiManager("UIManager2");

// The showmode setting decides whether the character appears at all; the pet's holder is hidden
// either way.
void ShowCharacterModel() {
  At("Model/LoadPetModel").Hide();
  At("Model/LoadModel").SetActive(Player().loger.showmode);
  ShowChiBang::instance->Init(/*pt=*/true);
}

void ShowPetModel() {
  ShowChiBang::instance->Init(/*pt=*/false);
  At("Model/LoadPetModel").SetActive(Player().loger.showmode);
  At("Model/LoadModel").Hide();
  // Hidden after Init, so this call has the last word on whether ChiBang shows beside a pet.
  At("Model/ChiBang").Hide();
}

}  // namespace

void UIManager2::Init() {
  BindTabs();
  BindSlots();
  BindFigures();
  BindHeadCard();
}

void UIManager2::BindTabs() {
  // The copy as std::string lets the path be joined with + and gives each click handler a name of
  // its own.
  for (const std::string tab : kTabs) {
    Find("DownFunction/" + tab).OnClick([this, tab] {
      // Only Pet goes through Admit, with level 205 as its condition; the other tabs short-circuit
      // past it.
      if (tab != "Pet" || Admit(Player().lv >= kPetLevel, "205级开放宠物")) SelectionDownFunction(tab);
    });
  }
  Expose("OpenRoleSheet", [this] { SelectionDownFunction("Role"); });
}

// Marks the chosen tab, hides the other panels, shows the chosen one and then resets that panel's
// own sub-panels, so a tab opens in the same state each time.
void UIManager2::SelectionDownFunction(const std::string& nowselect) {
  for (const char* tab : kTabs) Find("DownFunction").Find(tab).SetSelected(tab == nowselect);
  // While hangup is set, the Fight panel stays shown when other tabs open. Picking Fight then only
  // clears the flag and brings the panel back to its place in front; the early return skips the
  // full refresh and the welcome message.
  if (nowselect == "Fight" && hangup) {
    hangup = false;
    Find("Other/LSShop").Hide();
    Find("Fight").SetPosition({});
    Find("Fight").MoveToFront();
    return;
  }

  UpdateALLUI();
  // As string_view, the test against "Fight" below compares text; with const char* it would
  // compare addresses.
  for (const std::string_view tab : kTabs) {
    // Fight is spared only during hangup. The chosen tab is hidden here too, so Show has to come
    // after this loop.
    if (tab != "Fight" || !hangup) Find(tab).Hide();
  }
  oldSelect = nowselect;
  Find(nowselect).Show();
  Find("Model").Hide();

  if (nowselect == "Role") {
    CloseRolePanel();
    ShowCharacterModel();
    Player().OriSkillMoreLV();
  } else if (nowselect == "Pet") {
    ShowPetModel();
  } else if (nowselect == "Fight") {
    WelCome();
  } else if (nowselect == "Bag") {
    OpenBagSelect();
    Find("Bag/SetBagPanel").Hide();
    Find("Bag/Sort/SortPanel").Hide();
  } else if (nowselect == "Other") {
    Find("Other/LSShop").Hide();
    Find("Other/GemMerge").Hide();
    Find("Other").Get<Other2>()->OpenTop("DongFuPanel");
  }
}

void UIManager2::CloseRolePanel() {
  for (const char* panel : kRolePanels) Find("Role").Find(panel).Hide();
}

void UIManager2::WelCome() {
  // The draw is matched against the first member of each pair: 6 finds its hint, while 7 is not
  // listed, ends at std::end and gives the plain greeting.
  const auto* hint = std::ranges::find(lh, Rng().Int(0, kWelcomeLots), &std::pair<int, const char*>::first);
  const char* text = hint != std::end(lh) ? hint->second : "欢迎回来~";
  HelloBmob2::instance->AddChat(fmt::format("<color=red>{}</color>", text), /*time=*/true);
}

void UIManager2::OpenBagSelect() {
  Find("Bag").MoveToFront();  // it also opens over a fight
  // An empty itemlist gives false, so the bag then opens on Equipment.
  const bool collects = std::ranges::any_of(Knapsack2::instance->itemlist, &Item2::collcetion);
  Knapsack2::instance->OpenBag(collects ? "Collection" : "Equipment");
}

}  // namespace stillpeak
