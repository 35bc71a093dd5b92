/*
 * Runs the panel that describes one bag item and lets the player use it or mark it for the
 * collection. ShowItemDetail copies the item into curItem, and the two button handlers look the
 * real entry up by that copy's id, since it may have changed or gone. After a use the panel is
 * described again from what is left, or hidden when nothing is.
 */
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "inventory/bag_screen.hpp"
#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "shell/hello_bmob.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

// Reads the flag from the bag entry, not from curItem, whose copy goes stale once FlipCollection
// has changed the entry.
void LabelCollection(const Knapsack2& bag) {
  const Item2* entry = bag.GetBagItem(bag.curItem.id);
  bag.showitem.Find("Collection").SetText(entry && entry->collcetion ? "取消收藏" : "收藏");
}

// An item that the catalogue has lost is described by what the bag remembers of it, and has no use.
void Describe(Knapsack2& bag, const Item2& item) {
  bag.curItem = item;
  const Item2* row = Tables().FindItem(item.id);
  const Item2& facts = row ? *row : item;
  const bool usable = row && row->use == "1";
  const std::string level = fmt::format("使用等级：{0}", facts.useLevel);

  const Node panel = bag.showitem;
  DrawItem(panel.Find("Cell"), facts);
  panel.Find("Title").SetText(fmt::format("{}*{}", HelloBmob2::GetQualityColor(facts), item.Count()));
  panel.Find("Title_01").SetText(Player().lv < facts.useLevel ? "<color=red>" + level + "</color>" : level);
  panel.Find("Content").SetText(facts.introduce);
  panel.Find("Use").SetActive(usable);
  panel.Find("InputField").SetActive(usable);
  LabelCollection(bag);
}

void UseShownItem(Knapsack2& bag) {
  if (bag.curItem.smallType == "加速" && UIManager2::instance->oldSelect == "Bag") {
    ShowTip("该道具只能在战斗中使用");
    return;
  }
  bag.UseProp(bag.curItem);
  // Describe redraws without showing, so a panel that an effect has hidden stays hidden. The typed
  // count also stays, ready for the next use.
  if (const Item2* left = bag.GetBagItem(bag.curItem.id)) {
    Describe(bag, *left);
  } else {
    bag.showitem.Hide();
  }
}

void FlipCollection(Knapsack2& bag) {
  Item2* entry = bag.GetBagItem(bag.curItem.id);
  if (!entry) return;
  entry->collcetion = !entry->collcetion;
  const std::string name = HelloBmob2::GetQualityColor(*entry);
  ShowToast(entry->collcetion ? "收藏" + name + "成功" : "已经取消对" + name + "的收藏");
  LabelCollection(bag);
  SaveLocally();
}

}  // namespace

void BindItemDetail(Knapsack2& bag) {
  bag.showitem.Find("Use").OnClick([&bag] { UseShownItem(bag); });
  bag.showitem.Find("Collection").OnClick([&bag] { FlipCollection(bag); });
}

void ShowItemDetail(Knapsack2& bag, const Item2& item) {
  Describe(bag, item);
  bag.showitem.Find("InputField").SetText("");  // a count typed for another item must not use up this one
  bag.showitem.Show();
}

}  // namespace stillpeak
