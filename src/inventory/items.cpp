/*
 * Gives, takes, counts and draws items by their catalogue id, with the bag singleton behind it.
 * Giving and drawing by id go through CatalogueRow, which reports a fault for an unknown id, after
 * which the caller does nothing. Paying works on the bag's own entries instead. The functions that
 * draw a cell all end in DrawCell.
 */
#include "inventory/items.hpp"

#include <algorithm>

#include "core/load_config.hpp"
#include "core/player.hpp"
#include "engine/runtime.hpp"
#include "inventory/knapsack.hpp"
#include "shell/head_pictures.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

constexpr int kFrames = 5;
constexpr int kDaysOnNewDevice = 3;
constexpr const char* kUnknownPicture = "UI/Emblem/Chest";

// An id that the game names must be in the catalogue; one that is not is a fault of the content.
const Item2* CatalogueRow(std::string_view id) {
  const Item2* row = Tables().FindItem(id);
  if (!row) Engine().ReportFault(fmt::format("no item \"{}\" in the catalogue", id));
  return row;
}

// A save may hold qualities and pictures that this version does not have.
void DrawCell(Node cell, int quality, const std::string& picture, const std::string& name,
              std::int64_t count) {
  // Quality 0 gets frame 1 and quality 9 gets frame 5.
  cell.SetPicture(fmt::format("UI/Quality/{}", std::clamp(quality, 1, kFrames)));
  cell.Find("Icon").SetPicture(PictureOr(picture, kUnknownPicture));
  cell.Find("Icon_01").Hide();
  cell.Find("Nick").SetText(name);
  const Node figure = cell.Find("Count");
  figure.SetText(std::to_string(count));
  figure.SetActive(count != 0);
  cell.Show();
}

}  // namespace

std::int64_t Held(std::string_view id) {
  return Knapsack2::instance->CountOf(id);
}

void GiveItem(std::string_view id, int count) {
  // AddItem consumes on a negative count, so without this a negative reward would take items away.
  if (count < 1) return;
  if (const Item2* row = CatalogueRow(id)) Knapsack2::instance->AddItem(*row, count);
}

void GiveItems(std::span<const ItemStack> reward) {
  for (const ItemStack& stack : reward) GiveItem(stack.id, stack.count);
}

bool PayItems(std::span<const ItemStack> price) {
  Knapsack2& bag = *Knapsack2::instance;
  // The whole price is checked before the first item leaves, so that a shortfall needs no undoing.
  if (!bag.Holds(price)) return false;
  for (const ItemStack& stack : price) {
    // The entry is looked up for each stack because taking one may change the list. A count of 0
    // is skipped, since the player may hold no such entry to dereference.
    if (stack.count > 0) bag.AddItem(*bag.GetBagItem(stack.id), -stack.count);
  }
  return true;
}

bool PayItems(std::initializer_list<ItemStack> price) {
  return PayItems(std::span(price.begin(), price.end()));
}

bool PayItem(std::string_view id, int count) {
  return PayItems({ItemStack{id, count}});
}

bool RefuseOnNewDevice() {
  // A value of 2 still refuses, 3 passes.
  const bool isNew = Player().loger.bug5 < kDaysOnNewDevice;
  if (isNew) ShowTip("每次登陆一个新设备后，需要在新设备上签到3天才能进行此操作");
  return isNew;
}

std::string ItemName(std::string_view id) {
  return Tables().ColoredName(id);
}

void DrawItem(Node cell, std::string_view id, std::int64_t count) {
  if (const Item2* row = CatalogueRow(id)) DrawItem(cell, *row, count);
}

void DrawItem(Node cell, const Item2& item, std::int64_t count) {
  DrawCell(cell, item.quality, "UI/Prop/" + item.id, HelloBmob2::GetQualityColor(item), count);
}

void DrawEquipment(Node cell, const Equipment2& piece) {
  DrawCell(cell, piece.quality, "UI/Equipment/" + piece.icon, HelloBmob2::GetQualityColor(piece), 0);
}

}  // namespace stillpeak
