/*
 * Shows the bag as tabs over a paged grid and wires up the panels around it. Knapsack2 is the
 * outer face: its Init binds the buttons, and its open and redraw calls pass on to BagScreen. Open
 * remembers the tab, writes the count and draws either the item page or the equipment page. Redraw
 * opens the remembered tab again, so code that changes the bag can refresh it without knowing what
 * is shown.
 */
#include "inventory/bag_screen.hpp"

#include <utility>

#include "core/player.hpp"
#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "inventory/rules/bag_order.hpp"
#include "inventory/rules/wearing.hpp"
#include "shell/ui_manager.hpp"

namespace stillpeak {
namespace {

constexpr const char* kEquipmentTab = "Equipment";
// Exactly 200 pieces do not count as crowded; the offer starts at 201.
constexpr std::size_t kCrowdedAbove = 200;  // pieces
constexpr int kGreenQuality = 1;

// The bag is a tab, and also lies over the fight screen; from both, the way out leads to the fight.
void CloseBag(Node bag) {
  UIManager2& screen = *UIManager2::instance;
  if (screen.hangup || !At("Fight").IsShown()) screen.SelectionDownFunction("Fight");
  bag.Hide();
}

// The Locked order can come back empty even with a full bag. The list then falls back to the
// newest first, while the saved choice stays as it is, so the toast returns at the next drawing.
std::vector<const Equipment2*> PiecesToList(const Bag& bag) {
  const auto order = static_cast<PieceOrder>(Player().loger.sortE);
  std::vector<const Equipment2*> pieces = PiecesInOrder(bag, order);
  if (order != PieceOrder::Locked || !pieces.empty()) return pieces;
  ShowToast("当前背包没有上锁的装备");
  return PiecesInOrder(bag, PieceOrder::Newest);
}

void ShowBagPiece(Knapsack2& bag, Equipment2 piece) {
  // The button names what a press will do, not the present state: a locked piece reads "unlock".
  bag.showequip.Find("Lock").SetText(piece.lockItem ? "解锁" : "上锁");
  piece.ShowEquipment(-1, bag.showequip.Find("Content"));
}

}  // namespace

void BagScreen::Bind() {
  for (const Node& tab : bag_.Find("TopFunction").Children()) {
    tab.OnClick([this, key = tab.Name()] { Open(key); });
  }
  bag_.Find("DownPage").OnClick([this] { TurnPage(true); });
  bag_.Find("UpPage").OnClick([this] { TurnPage(false); });
  bag_.Find("Close").OnClick([this] { CloseBag(bag_.node()); });
}

bool BagScreen::OnEquipmentTab() const {
  return _curSelect == kEquipmentTab;
}

void BagScreen::Open(std::string tab) {
  _curSelect = std::move(tab);
  // On an item tab this is the size of the whole item list, not of the part the tab shows.
  const std::size_t entries = OnEquipmentTab() ? bag_.equipmentlist.size() : bag_.itemlist.size();
  bag_.Find("BagSize/Text").SetText(fmt::format("背包：{}/{}", entries, Player().maxBag));
  if (OnEquipmentTab()) {
    DrawEquipmentPage();
  } else {
    DrawItemPage();
  }
}

void BagScreen::TurnPage(bool forward) {
  PagedGrid& page = OnEquipmentTab() ? equipmentPage_ : itemPage_;
  if (forward) {
    page.NextPage(OnEquipmentTab() ? bag_.equipmentlist.size() : bag_.itemlist.size());
  } else {
    page.PreviousPage();
  }
  Redraw();
}

void BagScreen::MarkTab(const std::string& tab) const {
  for (const Node& button : bag_.Find("TopFunction").Children()) button.SetSelected(button.Name() == tab);
}

void BagScreen::DrawItemPage() {
  MarkTab(_curSelect);
  const auto items = ItemsOfTab(bag_, _curSelect, static_cast<ItemOrder>(Player().loger.sort));
  itemPage_.Fill(bag_.node(), items.size(), [&](Node cell, std::size_t index) {
    const Item2& item = *items[index];
    DrawItem(cell, item, item.Count());
    // The handler keeps a copy of the item, because the pointers in the list serve this drawing
    // only and the bag may have changed by the time of a click.
    cell.Find("Icon").SetOnClick([this, item] { ShowItemDetail(bag_, item); });
  });
}

void BagScreen::DrawEquipmentPage() {
  // Marked by the constant rather than by _curSelect, since OpenEquipment comes here without
  // passing through Open.
  MarkTab(kEquipmentTab);
  OfferRecyclingWhenCrowded();
  const auto pieces = PiecesToList(bag_);
  equipmentPage_.Fill(bag_.node(), pieces.size(), [&](Node cell, std::size_t index) {
    const Equipment2& piece = *pieces[index];
    DrawEquipment(cell, piece);
    cell.Find("Icon_01").SetActive(Player().loger.contrast && BeatsWornPiece(piece, Player()));
    cell.Find("Icon").SetOnClick([this, piece] { ShowBagPiece(bag_, piece); });
  });
}

// Accepting at 230 pieces with 210 left sets eaf to 210. Drawing 210 pieces again then stays
// quiet, while 211 brings a new offer. Declining leaves eaf alone, so the question returns.
void BagScreen::OfferRecyclingWhenCrowded() {
  const std::size_t pieces = bag_.equipmentlist.size();
  if (pieces <= kCrowdedAbove || pieces == eaf) return;
  Confirm(
      "检测到背包里的装备超过200件，是否按照设置的规则进行回收，红色装备除外\n"
      "如果感觉游戏很卡，很可能是因为背包里装备太多了",
      [this] {
        // An acceptance at a count already dealt with recycles nothing.
        if (bag_.equipmentlist.size() != eaf) bag_.Clear(kGreenQuality);
        eaf = bag_.equipmentlist.size();
      });
}

// The two detail nodes are looked up before the binding calls, which are handed the whole bag.
void Knapsack2::Init() {
  showitem = Find("../ShowItem");
  showequip = Find("../ShowEquipment");
  screen_->Bind();
  BindSortMenu(*this);
  BindBagSettings(*this);
  BindItemDetail(*this);
  BindEquipmentDetail(*this);
  BindEquipmentUpgrades(*this);
}

void Knapsack2::OpenBag(const std::string& curSelect) {
  screen_->Open(curSelect);
}

void Knapsack2::OpenEquipment() {
  screen_->DrawEquipmentPage();
}

void Knapsack2::Redraw() {
  screen_->Redraw();
}

// Each soul has two nodes, the plain name for state 1 and the one ending in 2 for any other state,
// so one of the pair is shown at a time.
void Knapsack2::SelectWuhunPanel(int state) {
  const Node panel = At("OtherPanel/MartialsoulPanel");
  for (const std::string soul : {"AttackSoul", "DefenceSoul", "HPSoul"}) {
    panel.Find("SelectSoul/" + soul).SetActive(state == 1);
    panel.Find("SelectSoul/" + soul + "2").SetActive(state != 1);
  }
  panel.Show();
}

}  // namespace stillpeak
