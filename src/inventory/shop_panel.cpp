/*
 * Runs the shop window: tabs fill a paged grid, a click on a cell opens the item's details, and
 * the buttons there buy it. The chosen tab and the chosen item are the state that links these
 * steps. What is listed and what may be bought is decided by the shop rules; this code shows the
 * verdict and carries out an allowed purchase on player and bag.
 */
#include <algorithm>
#include <utility>

#include "core/number_text.hpp"
#include "core/player.hpp"
#include "inventory/items.hpp"
#include "inventory/knapsack.hpp"
#include "inventory/paged_grid.hpp"
#include "inventory/rules/shop.hpp"
#include "net/login_role.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

constexpr std::pair<const char*, int> kBuyButtons[] = {{"BuyOne", 1}, {"BuyTen", 10}, {"BuyHundred", 100}};

bool IsGeneralTab(const std::string& tab) {
  return tab != "Gem" && tab != "HeadIcon" && tab != "Other";
}

BoxesOnSale BoxesInNotice() {
  // The order matters: GeneralGoods pairs each entry with the blind box of the same index.
  const LMNotice& notice = Notice();
  return {notice.manghe1 == 1, notice.manghe2 == 1, notice.manghe3 == 1, notice.manghe4 == 1};
}

// Tells the player why not, unless the purchase is allowed.
bool Approve(const Purchase& purchase) {
  switch (purchase.verdict) {
    case Purchase::Verdict::Allowed: return true;
    // No tip here, since Select already shows the "NotForSale" mark beside the item.
    case Purchase::Verdict::NotForSale: break;
    case Purchase::Verdict::BookBoughtBefore: ShowTip("该技能只能购买1次"); break;
    case Purchase::Verdict::OverLimit: ShowTip(fmt::format("该物品最多还能购买{}个", purchase.count)); break;
    case Purchase::Verdict::TooDear: ShowTip("你需要去找一些宝藏或者打败一些怪物，以赚取更多的财富。"); break;
  }
  return false;
}

// The K-coin shop.
class Shop2 : public Script {
 public:
  void OnCreate() override;
  void OnShow() override;

  void OpenBag(std::string curSelect);
  void Buy(int count);
  static void ReduceCount(int count, const std::string& idd) { BookAgainstLimit(Player(), idd, count); }

 private:
  void BindTabs();
  void Select(const Item2& item);

  std::string _curSelect;
  PagedGrid page_;
  Item2 curItem;
  Node showitem;
};

const ScriptType<Shop2> kShop("Shop2");

void Shop2::OnCreate() {
  showitem = Find("ShowShopItem");
  BindTabs();
  for (const auto& [name, count] : kBuyButtons) {
    // The count is copied into the handler, which runs long after the loop variable is gone. These
    // buttons lie inside showitem, which OnShow hides until Select has set curItem.
    showitem.Find(name).OnClick([this, count = count] { Buy(count); });
  }
  Find("DownPage").OnClick([this] {
    page_.NextPage(ShopList(Tables()).size());
    OpenBag(_curSelect);
  });
  Find("UpPage").OnClick([this] {
    page_.PreviousPage();
    OpenBag(_curSelect);
  });
}

void Shop2::BindTabs() {
  // The Gem tab is bound twice: to this advice, and in the loop below to opening its list.
  Find("TopFunction/Gem").OnClick([] {
    ShowTip(
        "力量宝石、体力宝石、耐力宝石可以在副本中轻易获取，一般人不建议投入很多资金购买。"
        "邪魔宝石获取途径有限、难，资金多的可以适当买入");
  });
  for (const std::string key : {"Collection", "Equipment", "Prop", "Gem", "Material", "HeadIcon", "Other"}) {
    Find("TopFunction/" + key).OnClick([this, key] { OpenBag(key); });
  }
}

void Shop2::OnShow() {
  showitem.Hide();
  Find("TopFunction/Other").Show();
  OpenBag("Prop");
}

void Shop2::OpenBag(std::string curSelect) {
  // The parameter is a copy, so the page buttons can pass _curSelect itself and still have it
  // moved back in.
  _curSelect = std::move(curSelect);
  for (const Node& tab : Find("TopFunction").Children()) {
    // Tabs without a list of their own all show the general goods, so they light up together.
    tab.SetSelected(IsGeneralTab(tab.Name()) ? IsGeneralTab(_curSelect) : tab.Name() == _curSelect);
  }
  const std::vector<const Item2*> goods = GoodsOfTab(_curSelect, Tables(), Player(), BoxesInNotice());
  page_.Fill(node(), goods.size(), [&](Node cell, std::size_t index) {
    DrawItem(cell, *goods[index]);
    // The handler keeps its own copy of the item, as the list of goods ends with this call.
    cell.Find("Icon").SetOnClick([this, item = *goods[index]] { Select(item); });
  });
}

void Shop2::Select(const Item2& item) {
  curItem = item;
  DrawItem(showitem.Find("Cell"), item);
  showitem.Find("Title").SetText(HelloBmob2::GetQualityColor(item));
  showitem.Find("Price").SetText(ConvertNum0(static_cast<float>(item.LSprice)) + "K币");
  showitem.Find("Content").SetText(item.introduce);
  showitem.Find("NotForSale").SetActive(!IsForSale(item));
  showitem.Show();
}

void Shop2::Buy(int count) {
  // From here on the quoted count is used, not the requested one: "BuyHundred" on a skill book
  // buys and books 1.
  const Purchase purchase = QuotePurchase(Player(), curItem, count);
  if (!Approve(purchase)) return;

  Player().AddLingshi(-purchase.price);
  Knapsack2::instance->ShopAdd(curItem, purchase.count);
  Knapsack2::instance->AddItem(curItem, purchase.count);
  RefreshTopBar();
  ShowToast("购买成功，失去K币*" + ConvertNum2(static_cast<float>(purchase.price)));
  // Booked before SaveLocally, so that payment, goods and the raised limit counter reach the same
  // save.
  ReduceCount(purchase.count, curItem.id);
  if (curItem.bigType == "装饰") {
    // Has to precede OpenBag, which leaves out the decorations in buyIcon; the one just bought
    // then vanishes from the grid.
    Player().loger.buyIcon.push_back(curItem.id);
    showitem.Hide();
    OpenBag("HeadIcon");
  }
  SaveLocally();
}

}  // namespace
}  // namespace stillpeak
