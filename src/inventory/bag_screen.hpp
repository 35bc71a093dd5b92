#pragma once

#include <string>

#include "inventory/paged_grid.hpp"

namespace stillpeak {

class Knapsack2;
struct Item2;

// The tabs and the grid of the bag. Items and equipment each keep their own page.
class BagScreen {
 public:
  explicit BagScreen(Knapsack2& bag) : bag_(bag) {}

  void Bind();
  void Open(std::string tab);
  void Redraw() { Open(_curSelect); }
  void DrawEquipmentPage();

 private:
  bool OnEquipmentTab() const;
  void TurnPage(bool forward);
  void MarkTab(const std::string& tab) const;
  void DrawItemPage();
  void OfferRecyclingWhenCrowded();

  Knapsack2& bag_;
  std::string _curSelect;  // the key of the tab opened last
  PagedGrid itemPage_;
  PagedGrid equipmentPage_;
  std::size_t eaf = 0;  // pieces in the bag when the offer to recycle was last accepted
};

// The parts around the grid, each in the source file of its name.
void BindSortMenu(Knapsack2& bag);
void BindBagSettings(Knapsack2& bag);
void BindItemDetail(Knapsack2& bag);
void BindEquipmentDetail(Knapsack2& bag);
void BindEquipmentUpgrades(Knapsack2& bag);

void ShowItemDetail(Knapsack2& bag, const Item2& item);
// The picture and the stars of curE in the detail panel.
void DrawShownPiece(const Knapsack2& bag);
// For the panels that work on the slot of a worn curE: its index, and a redraw of all that a change of it
// touches.
int ShownSlot();
void RefreshShownSlot();

}  // namespace stillpeak
