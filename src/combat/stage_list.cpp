/*
 * Shows the player's way through the normal maps: a line on the home page, a list of maps around
 * the newest one, and the stages of that map. MapProgress turns a stage number into a map index,
 * with normalLV for the lists and autoMapBattle for the home page. Maps come from mapnormallist,
 * which LoadMapNormal must fill first, while monsterlist is filled on first use and holds just the
 * stages that the boss level opens.
 */
#include <utility>

#include "combat/rules/stages.hpp"
#include "combat/start_battle.hpp"
#include "core/load_config.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

std::string LevelAndName(const Monster2& stage) {
  return fmt::format("Lv.{} {}", stage.level, stage.nick);
}

void DrawStage(Node row, const Monster2& stage, const PlayerCopy& player) {
  const bool next = stage.id == player.normalLV;
  // Marks the stage just below the next one, and needs a closedTime of at least 1. With normalLV
  // 8, stage 8 is next and stage 7 may show the offline text.
  const bool paysOffline = stage.id + 1 == player.normalLV && player.loger.closedTime >= 1;
  row.SetSelected(next);
  row.Find("Title").SetText(fmt::format("Lv.{}{}", stage.level, stage.nick));
  row.Find("Battle").SetActive(next);
  row.Find("HangUp").SetActive(!next);
  row.Find("HangUp/Text").SetText(paysOffline ? "离线中" : "已经通关");
}

}  // namespace

void StartBattle2::LoadMapNormal() {
  mapnormallist = ReadMaps(Tables().maps);
}

void StartBattle2::LoadMonster() {
  const int rows = OpenMonsterRows(player.bossLV);
  // The exchange stores the new count and yields the old one, so the table is read again just when
  // the count changes. The assignment replaces the elements, so no earlier pointer into
  // monsterlist may be used after it.
  if (std::exchange(loadedRows_, rows) != rows) monsterlist = ReadStages(Tables().monsters, rows);
}

const Monster2* StartBattle2::GetMonster(int mid) {
  if (monsterlist.empty()) LoadMonster();
  return FindMonster(monsterlist, mid);
}

const Monster2* StartBattle2::RequireMonster(int mid) {
  const Monster2* row = GetMonster(mid);
  if (row == nullptr) ShowTip("这一关尚未开启\n击败更多BOSS，再领取一次离线收益，即可开启后面的关卡");
  return row;
}

void StartBattle2::DrawHome() {
  const MapProgress progress(player.autoMapBattle);
  const Monster2* stage = GetMonster(player.autoMapBattle);
  // Past the last map the index has no entry, and the label keeps its text.
  if (progress.newest < std::ssize(mapnormallist))
    Find("HomeMap").SetText(mapnormallist[progress.newest].nick);
  Find("HomeStage")
      .SetText(stage == nullptr
                   ? ""
                   : fmt::format("第{}关 · {}", stage->id - kFirstStage + 1, LevelAndName(*stage)));
}

void StartBattle2::EnterNormal() {
  const MapProgress progress(player.normalLV);
  for (int place = 0; place < kMapsListed; ++place) {
    // If firstListed is 2 and newest is 3, place 0 shows a cleared map, place 1 the newest with
    // its percentage, and place 2 a locked one. Places beyond the list hide both nodes.
    const int index = progress.firstListed + place;
    const Node item = Find(fmt::format("NormalPanel/NormalItem{}", place));
    const Node locked = Find(fmt::format("NormalPanel/Locked{}", place));
    const bool exists = index < std::ssize(mapnormallist);
    item.SetActive(exists && index <= progress.newest);
    locked.SetActive(exists && index > progress.newest);
    if (!exists) continue;

    const MapNormal& map = mapnormallist[index];
    const bool newest = index == progress.newest;
    item.SetSelected(newest);
    for (const Node& tile : {item, locked})
      tile.Find("Title").SetText(fmt::format("Lv.{}{}", map.level, map.nick));
    item.Find("Count").SetText(newest ? fmt::format("已通关{}%", progress.PercentCleared()) : "已通关");
    if (newest) {
      item.SetOnClick([this] { OpenNewestMap(); });
    } else {
      item.SetOnClick([nick = map.nick] { ShowTip("已经通关 " + nick); });
    }
  }
}

void StartBattle2::OpenNewestMap() {
  const MapProgress progress(player.normalLV);
  if (progress.newest >= std::ssize(mapnormallist)) {
    ShowTip("已经通关所有关卡");
    return;
  }

  const MapNormal& map = mapnormallist[progress.newest];
  const Node page = Find("SelectNormalMonster");
  page.Show();
  page.Find("MapName").SetText(map.nick);
  for (int i = 0; i < kStagesPerMap; ++i) {
    const Node row = page.Find(fmt::format("SelectMonster{}", i));
    const bool exists = map.id + i <= kLastStage;
    // A stage not yet reached is never looked up, so it raises no tip. A reached stage without a
    // loaded row does, and then shows as locked.
    const Monster2* stage = exists && i < progress.stagesReached ? RequireMonster(map.id + i) : nullptr;
    page.Find(fmt::format("Locked{}", i)).SetActive(exists && stage == nullptr);
    row.SetActive(stage != nullptr);
    if (stage == nullptr) continue;
    DrawStage(row, *stage, player);
    row.Find("Battle").SetOnClick([this] { EnterBattleState(false, "Normal"); });
  }
}

void StartBattle2::EnterHangUpState(const Monster2& mnew) {
  const Monster2* current = RequireMonster(player.autoMapBattle);
  if (current == nullptr) return;
  // The callback holds its own copy of mnew, because the reference may be gone by the time the
  // player answers.
  Confirm(fmt::format("当前挂机地图为{}\n是否更换为{}", LevelAndName(*current), LevelAndName(mnew)),
          [this, mnew] {
            Find("SelectNormalMonster").Hide();
            Find("NormalPanel").Hide();
            player.autoMapBattle = mnew.id;
            HelloBmob2::instance->AddChat("当前挂机地图为" + LevelAndName(mnew), true);
          });
}

}  // namespace stillpeak
