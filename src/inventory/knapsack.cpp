/*
 * Connects the bag's item list to the player's messages and logs. AddItem leaves the change to Add
 * and turns its result into a toast or tip, and NewMethod sets the three flags that mute tips,
 * toasts and saving.
 */
#include "inventory/knapsack.hpp"

#include <cstdlib>

#include "core/date_time.hpp"
#include "core/item_ids.hpp"
#include "core/player.hpp"
#include "inventory/bag_screen.hpp"
#include "inventory/items.hpp"
#include "inventory/rules/save_blobs.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

const ScriptType<Knapsack2> kKnapsack("Knapsack2");

}  // namespace

Knapsack2::Knapsack2()
    : encoder_(std::make_unique<SaveEncoder>()), screen_(std::make_unique<BagScreen>(*this)) {}

// Defined here, where SaveEncoder and BagScreen are complete types, as unique_ptr needs in order
// to delete them; the header only declares them.
Knapsack2::~Knapsack2() = default;

void Knapsack2::AddItem(const Item2& item, int count) {
  const std::string name = HelloBmob2::GetQualityColor(item);  // `item` may not outlive the change
  switch (Add(item, count, Player())) {
    case ItemChange::Created: return ShowToast(fmt::format("增加了 {0} 个 {1}", count, name));
    case ItemChange::Adjusted:
      // A count of -3 reads as 3 consumed.
      return ShowToast(
          fmt::format("{0} {1} 个 {2}", count < 0 ? "消耗了" : "获得了", std::llabs(count), name));
    case ItemChange::Missing: ShowTip("物品异常");
  }
}

void Knapsack2::NewMethod1(const Item2& item, int count) {
  BookItem(Player().logadd, item.nick, count);
}

void Knapsack2::ShopAdd(const Item2& item, int count) {
  const bool firstPurchase = BookItem(Player().shop, item.nick, count);
  // Only the first purchase sets the time, so buying again does not move it.
  if (firstPurchase && item.nick == "天罚") Player().loger.tfTime = Now().TimeStamp();
}

void Knapsack2::RiChang(const std::string& content) {
  GiveItem(item_id::kStarlightStone, 1);
  GiveItem(item_id::kOutfitShard, 1);
  ShowToast("<color=blue>" + content + "</color>");
}

void Knapsack2::NewMethod(bool state) {
  HelloBmob2::instance->isShowtip = state;
  HelloBmob2::instance->isShowtoast = state;
  save = state;
}

}  // namespace stillpeak
