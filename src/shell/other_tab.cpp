/*
 * Binds buttons to feature panels and lets a player through each one only from its level up.
 * OnCreate ties the doors in the tables to Enter, which checks the level, runs the door's entry
 * hook and then either swaps the top panel or shows one over the hub. OpenTop does the swap, then
 * refreshes the selected tab and the notes on the hub's buttons. The two altars go through Raise,
 * which levels a worn piece, saves and rewrites the same notes. Everything reads the one shared
 * player record, so the notes are as fresh as the last OpenTop or Raise.
 */
#include "shell/other_tab.hpp"

#include <string_view>

#include "core/player.hpp"
#include "shell/admit.hpp"

namespace stillpeak {
namespace {

const ScriptType<Other2> kOtherTab("Other2");

constexpr const char* kHub = "DongFuPanel";
// OpenTop hides these before it shows one. Panels that open over the hub are listed too, so that a
// change of tab closes them along with it.
constexpr const char* kTopPanels[] = {
    kHub,          "JingJiePanel", "QuenchedBodyPanel", "JunXiePanel",   "ChengJiuPanel",
    "DressPanel",  "RongYuPanel",  "ChiBangPanel",      "QingLongPanel", "BaiHuPanel",
    "ZhuQuePanel", "XuanWuPanel",  "RiChangPanel"};

// Alone goes through OpenTop and closes the other top panels; OverTheHub just shows the panel and
// leaves the hub open beneath it.
enum class Way { Alone, OverTheHub };

// A button that leads to a panel.
struct Door {
  const char* button;
  const char* panel;
  Way way;
  int level = 0;
  const char* refusal = "";
  // Runs after the level check and before the panel appears, so the panel opens on the changed
  // record. Null means nothing to do.
  void (*onEntry)() = nullptr;
};

// The gift of the main god comes twice on the way up, each time for about a hundred levels.
void UpdateRealmBuff() {
  PlayerCopy& player = Player();
  const auto within = [&](int first, int last) { return player.lv >= first && player.lv <= last; };
  // The flag stops a second grant: a player at 250 who already has it matches neither branch. Both
  // ends of a range count, so 279 still qualifies and 280 does not.
  if (!player.wsbuff && (within(200, 279) || within(400, 449))) {
    player.wsbuff = true;
    ShowFirmTip(fmt::format("获得主神加持的悟神BUFF，攻击+12%、防御+12%、生命+12%\n{}级时自动失效",
                            player.lv < 300 ? 300 : 500));
  } else if (player.wsbuff && player.lv >= 500) {
    player.wsbuff = false;
    ShowFirmTip(
        "<color=red><size=32>你已进入真气境，主神加持的逆天神相BUFF消失\n攻击-12%、防御-12%、生命-12%</size></color>");
  }
}

constexpr Door kTabs[] = {
    {"TopFunction/DongFu", kHub, Way::Alone},
    {"TopFunction/JingJie", "JingJiePanel", Way::Alone, 40, "40级开启境界", UpdateRealmBuff},
    {"TopFunction/QuenchedBody", "QuenchedBodyPanel", Way::Alone, 100, "100级开启淬体"},
    {"TopFunction/ChengJiu", "ChengJiuPanel", Way::Alone, 130, "130级开启成就"},
    {"TopFunction/JunXie", "JunXiePanel", Way::Alone, 160, "160级开启军衔"},
    {"TopFunction/RongYu", "RongYuPanel", Way::Alone, 190, "190级开启荣誉"},
};

constexpr Door kDailyTasks{"DongFuPanel/Shop/RiChang", "RiChangPanel", Way::OverTheHub, 120,
                           "120级开启日常任务"};
constexpr Door kDressUp{"DongFuPanel/Shop/DressUp", "DressPanel", Way::Alone, 130, "130级开启头像装扮"};
constexpr Door kHubDoors[] = {
    {"DongFuPanel/Shop/Shop", "LSShop", Way::OverTheHub, 25,
     "25级开放KB商店，KB商店是你作为穿越者最大的优势之一，很多珍贵的道具和材料可以直接在这里买到"},
    kDailyTasks,
    kDressUp,
    {"DongFuPanel/ShenZhuang/ChiBang", "ChiBangPanel", Way::OverTheHub, 200, "200级开放"},
    {"DongFuPanel/ShenZhuang/BaiHu", "BaiHuPanel", Way::OverTheHub, 250, "250级开放"},
    {"DongFuPanel/ShenZhuang/QingLong", "QingLongPanel", Way::OverTheHub, 350, "350级开放"},
    {"DongFuPanel/ShenZhuang/ZhuQue", "ZhuQuePanel", Way::OverTheHub},
    {"DongFuPanel/ShenZhuang/XuanWu", "XuanWuPanel", Way::OverTheHub},
};

// A button that levels a worn piece.
struct Altar {
  const char* button;
  int slot;
  // Called with false to raise the piece that is worn; the exchange for a new hidden weapon passes
  // true to CreatAnQi instead.
  void (Equipment2::*raise)(bool init);
  const char* whenEmpty;
};

constexpr Altar kArtifact{"DongFuPanel/ShenZhuang/ArtifactLV", slot::kArtifact, &Equipment2::CreatArtifact,
                          "还没有此装备"};
constexpr Altar kHiddenWeapon{
    "DongFuPanel/ShenZhuang/AnQiLV", slot::kHiddenWeapon, &Equipment2::CreatAnQi,
    "180级开放暗器，暗器可以从商店或者破灭之劫秘境第四阶段的BOSS获得空冥石后点击装备界面的暗器进行兑换"};

void Enter(Other2& tab, const Door& door) {
  // Leaving here keeps a refused player from triggering the entry hook: at 39 the realm door
  // changes nothing, at 40 it goes on.
  if (!Admit(Player().lv >= door.level, door.refusal)) return;
  if (door.onEntry) door.onEntry();
  if (door.way == Way::Alone) {
    tab.OpenTop(door.panel);
  } else {
    tab.Find(door.panel).Show();
  }
}

void WriteNote(Node button, const std::string& text) {
  button.Find("Note").SetText(text);
  button.Find("Note").SetActive(!text.empty());
}

void WriteNotes(const Other2& tab) {
  for (const Door& door : kHubDoors) {
    // At 199 the ChiBang button reads 200级开放; at 200 the text is empty and WriteNote hides the
    // label.
    WriteNote(tab.Find(door.button), Player().lv < door.level ? fmt::format("{}级开放", door.level) : "");
  }
  for (const Altar& altar : {kArtifact, kHiddenWeapon}) {
    const Equipment2& piece = Player().equipList[altar.slot];
    WriteNote(tab.Find(altar.button), piece.IsEmpty() ? "未获得" : fmt::format("Lv.{}", piece.level));
  }
}

void Raise(const Other2& tab, const Altar& altar) {
  // A reference, so the raise changes the worn piece itself and the save that follows includes it.
  Equipment2& piece = Player().equipList[altar.slot];
  if (piece.IsEmpty()) {
    ShowTip(altar.whenEmpty);
    return;
  }
  (piece.*altar.raise)(false);
  SaveLocally();
  WriteNotes(tab);
}

}  // namespace

void Other2::OnCreate() {
  // The handlers keep references to their doors, so the tables must outlive the buttons; a copy
  // local to this function would not.
  for (const Door& door : kTabs) Find(door.button).OnClick([this, &door] { Enter(*this, door); });
  for (const Door& door : kHubDoors) Find(door.button).OnClick([this, &door] { Enter(*this, door); });
  Find(kArtifact.button).OnClick([this] { ArtifactLV(); });
  Find(kHiddenWeapon.button).OnClick([this] { AnQiLV(); });
  Expose("OpenCave", [this] { OpenTop(kHub); });
}

void Other2::OpenTop(const std::string& state) {
  for (const char* name : kTopPanels) Find(name).Hide();
  Find(state).Show();
  // Compares by content, since `state` is a string. A panel without a tab, such as DressPanel,
  // leaves no tab selected.
  for (const Door& door : kTabs) Find(door.button).SetSelected(door.panel == state);
  WriteNotes(*this);
}

void Other2::DressUp() {
  Enter(*this, kDressUp);
}

void Other2::RiChang() {
  Enter(*this, kDailyTasks);
}

void Other2::ArtifactLV() {
  Raise(*this, kArtifact);
}

void Other2::AnQiLV() {
  Raise(*this, kHiddenWeapon);
}

}  // namespace stillpeak
