/*
 * Lists the daily tasks with a hint for each and a bar for how many are finished. Each entry of
 * `kTasks` ties a row to a flag in the player's `richang2`, where true means still to do.
 * `Refresh` turns those flags into marks, and clears just the coin task's flag itself. The two
 * reward cells are for show: nothing is paid here.
 */
#include "activities/daily_tasks_panel.hpp"

#include "activities/reward_view.hpp"
#include "core/date_time.hpp"
#include "core/item_ids.hpp"
#include "core/new_day.hpp"
#include "core/player.hpp"
#include "inventory/items.hpp"

namespace stillpeak {
namespace {

const ScriptType<RiChangRenWu> kDailyTasks("RiChangRenWu");

struct DailyTask {
  bool RiChang2::*open;  // null for the sign-in, which starts the tasks' day
  const char* hint;
};

// The position is the row's number in the layout, and `kPoMieRow` and `kCoinRow` index this list
// too, so a new entry in the middle shifts them all.
constexpr DailyTask kTasks[] = {
    {&RiChang2::guanQia, "点击历练》关卡》挂机》快速战斗"},
    {&RiChang2::fuBen, "点击历练》副本》一铛扫荡"},
    {&RiChang2::boss, "点击历练》BOSS》一键扫荡"},
    {&RiChang2::lingShouTa, "点击历练》秘境》灵兽塔》扫荡"},
    {&RiChang2::shiJie, "点击历练》秘境》破灭之劫》世界BOSS》攻击"},
    {&RiChang2::huaShan, "点击历练》秘境》华山论剑》报名"},
    {&RiChang2::huangHun, "点击历练》秘境》诸神黄昏》攻击"},
    {nullptr, "点击角色》祝福》签到"},
    {&RiChang2::kb, "游戏内任意场景消耗500万KB即可完成此任务"},
};
constexpr int kPoMieRow = 4;
constexpr int kCoinRow = 8;
constexpr int kCoinsToSpend = 5'000'000;

}  // namespace

Node RiChangRenWu::Row(int index) const {
  return Find(fmt::format("Viewport/Content/SelectMonster{}", index));
}

void RiChangRenWu::OnCreate() {
  for (int i = 0; const DailyTask& task : kTasks) Row(i++).OnClick([&task] { ShowTip(task.hint); });
  DrawItem(Find("Reward0"), item_id::kStarlightStone, 1);
  DrawItem(Find("Reward1"), item_id::kOutfitShard, 1);
}

void RiChangRenWu::Refresh() const {
  LogSetting2& log = Player().loger;
  // The last entry counts only when the list has two or more: a single entry of 6,000,000 leaves
  // the task open. This writes to the player's own log, before the flags are read below.
  if (log.reKBlist.size() >= 2 && log.reKBlist.back() >= kCoinsToSpend) log.richang2.kb = false;
  // Both optional rows must be switched before the loop, which counts active rows only.
  Row(kCoinRow).SetActive(zhanling());
  Row(kPoMieRow).SetActive(IsPoMieWeekend(Now()));

  int listed = 0;
  int finished = 0;
  for (int i = 0; const DailyTask& task : kTasks) {
    const Node row = Row(i++);
    // The sign-in has no flag to read, so its row gets no mark and stays out of both counts.
    if (!task.open) continue;
    const bool done = !(log.richang2.*task.open);
    row.Find("Image").SetActive(done);
    row.Find("Where").SetActive(!done);
    listed += row.IsActive();
    finished += row.IsActive() && done;
  }
  DrawProgress(node(), finished, listed);
}

}  // namespace stillpeak
