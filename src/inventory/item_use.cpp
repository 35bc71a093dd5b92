/*
 * Uses up an item of the bag. UseProp checks the entry with Refusal, copies it, runs ApplyEffects
 * for the count typed in the panel, and only then takes the used pieces, saves and redraws once
 * for the whole run.
 */
#include <algorithm>
#include <optional>

#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"
#include "inventory/item_effects.hpp"
#include "inventory/knapsack.hpp"
#include "inventory/rules/skill_books.hpp"
#include "shell/admit.hpp"

namespace stillpeak {
namespace {

constexpr int kQuietAbove = 10;  // pieces used at once

// Why the entry cannot be used; empty when it can.
std::string_view Refusal(const Item2* entry) {
  if (!entry || entry->Count() <= 0 || !Tables().FindItem(entry->id)) return "无效物品";
  const int level = Player().lv;
  // These two items skip their own level limit once the player reaches kLateBooksFromLevel.
  const bool excused = (entry->id == item_id::kHeavensWrath || entry->id == item_id::kGrowingCourage) &&
                       level >= kLateBooksFromLevel;
  if (level < entry->useLevel && !excused) return "物品等级过高无法使用";
  if (entry->lockItem) return "请解锁物品再使用";
  return "";
}

// Gives the effect up to `wanted` times, and tells how many pieces that has used up.
int ApplyEffects(const Item2& item, int wanted) {
  // Lives until the function returns, so the tip about muting has to come before it is filled, and
  // the toast for the pieces taken in UseProp can appear again.
  std::optional<Batch> quiet;
  if (wanted > kQuietAbove) {
    ShowTip("使用数量大于10时将自动屏蔽提示信息");
    quiet.emplace(Batch::Without{.saving = true, .tips = true, .toasts = true});
  }
  for (int used = 0; used < wanted; ++used) {
    switch (ApplyItemEffect(item, used + 1 == wanted)) {
      case UseOutcome::Repeat: break;
      case UseOutcome::OnlyOne: return 1;
      case UseOutcome::WholeStack: return ToInt(item.Count());
      // Pieces used before the refusal still count: a refusal at the third returns 2.
      case UseOutcome::Kept: return used;
    }
  }
  return wanted;
}

}  // namespace

void Knapsack2::UseProp(const Item2& mmh) {
  const Item2* entry = GetBagItem(mmh.id);
  if (Refused(Refusal(entry))) return;
  const Item2 item = *entry;  // effects change the bag
  const int typed = ParseInt(showitem.Find("InputField").Text()).value_or(0);

  NewMethod(true);
  // An empty or unreadable count becomes 1, and one above the stock becomes the stock. Refusal has
  // ensured a stock of at least 1, which clamp needs for its bounds.
  const int used = ApplyEffects(item, std::clamp(typed, 1, ToInt(item.Count())));
  if (used == 0) return;
  AddItem(item, -used);
  RefreshTopBar();
  SaveGame(false);
  Redraw();
}

void Knapsack2::NewMethod2() {
  RefreshTopBar();
  ShowTip(
      "月卡增加新的特权：三卡每2.2秒（任意2卡2.4秒，任意1卡2.8秒）获取一次当前关卡等级收益（经验、KB和装备），"
      "在线打关卡的怪不获得任何收益，通过领取离线按钮获得，但掉落、计算方式和离线不同。"
      "<color=red>默认是关闭状态，需要在祝福界面手动开启</color>");
}

}  // namespace stillpeak
