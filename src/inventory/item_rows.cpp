/*
 * Fills the rows and buttons that list items. DrawCost also shows its row, while DrawChoice leaves
 * showing its button to the caller.
 */
#include "inventory/item_rows.hpp"

#include "core/item.hpp"
#include "inventory/items.hpp"
#include "shell/head_pictures.hpp"

namespace stillpeak {

void DrawCost(Node row, std::string_view id, int needed) {
  DrawItem(row.Find("Cell"), id);
  row.Find("Name").SetText(ItemName(id));
  const std::int64_t held = Held(id);
  // Just enough counts as enough: 5 of 5 is green, 4 of 5 red.
  row.Find("Stock").SetText(
      fmt::format("<color={}>{}</color> / {}", held >= needed ? "green" : "red", held, needed));
  row.Show();
}

void DrawChoice(Node button, const Item2& item, const std::string& label) {
  button.Find("Picture").SetPicture(PictureOr("UI/Prop/" + item.id, "UI/Emblem/Chest"));
  button.Find("Text").SetText(label);
}

}  // namespace stillpeak
