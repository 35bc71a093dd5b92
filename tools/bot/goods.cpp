// The shop, and the items in the bag.

#include <algorithm>

#include "bot/routines.hpp"
#include "core/item_ids.hpp"
#include "inventory/paged_grid.hpp"
#include "inventory/rules/bag_order.hpp"
#include "inventory/rules/shop.hpp"
#include "net/login_role.hpp"

namespace stillpeak::bot {
namespace {

constexpr char kShop[] = "Other/LSShop";
constexpr int kShopLevel = 25;
constexpr int kBoxesAtOnce = 3;
// Must stay sorted from large to small, since Buy works through the lots greedily.
constexpr std::pair<const char*, int> kLots[] = {{"BuyHundred", 100}, {"BuyTen", 10}, {"BuyOne", 1}};
constexpr std::pair<std::string_view, const char*> kShopTabs[] = {{"宝石", "Gem"}, {"装饰", "HeadIcon"}};
constexpr std::pair<std::string_view, const char*> kBagTabs[] = {{"书籍", "Book"}, {"装饰", "Other"}};
// Kinds of item that are best used as soon as they arrive.
constexpr std::string_view kSupplies[] = {"技能书", "月卡", "钱票", "装备箱", "礼包", "盲盒", "头像", "框"};

template <std::size_t N>
std::string TabOf(const Item2& item, const std::pair<std::string_view, const char*> (&tabs)[N]) {
  for (const auto& [kind, tab] : tabs) {
    if (item.bigType == kind) return tab;
  }
  return "Prop";
}

std::optional<std::size_t> PlaceIn(const std::vector<const Item2*>& list, const std::string& id) {
  const auto found = std::ranges::find(list, id, &Item2::id);
  return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

std::optional<std::size_t> PlaceInShop(const Item2& item) {
  // No place means that the item can't be bought now: the shop is still closed at this level, or
  // its tab doesn't list the item.
  if (Me().lv < kShopLevel) return std::nullopt;
  const LMNotice& notice = Notice();
  // The boxes on sale change what the tab lists, and with it the places of the goods, so they have
  // to match the current notice.
  const BoxesOnSale boxes{notice.manghe1 == 1, notice.manghe2 == 1, notice.manghe3 == 1, notice.manghe4 == 1};
  return PlaceIn(GoodsOfTab(TabOf(item, kShopTabs), Tables(), Me(), boxes), item.id);
}

// Nobody presses "buy one" nine times to make up 349.
std::int64_t LotFor(std::int64_t count) {
  return count >= 200 ? 100 : count >= 20 ? 10 : 1;
}

bool GrantsPoints(const Item2& item) {
  return item.smallType == "丹药" && item.att > 0;
}

bool IsSupply(const Item2& item) {
  // Pills count only if they grant points; the other kinds are matched by name. Items above the
  // player's level wait in the bag.
  return item.use == "1" && item.useLevel <= Me().lv && item.Count() > 0 &&
         (GrantsPoints(item) || std::ranges::count(kSupplies, item.smallType) > 0);
}

}  // namespace

void PressCell(Hands& hands, const std::string& panel, std::size_t index) {
  // Pages are counted from 1 and cells from 0, so index maxBP is cell 0 of page 2. The page is
  // read once from the screen and then tracked along with the presses.
  const int wanted = static_cast<int>(index / PagedGrid::maxBP) + 1;
  for (int page = std::stoi(hands.Text(panel + "/Page")); page != wanted; page += page < wanted ? 1 : -1) {
    hands.Press(panel + (page < wanted ? "/DownPage" : "/UpPage"));
  }
  hands.Press(fmt::format("{}/PropGroup/Image_{}/Icon", panel, index % PagedGrid::maxBP));
}

bool Buy(Hands& hands, const std::string& id, std::int64_t count) {
  const Item2 item = Tables().Item(id);
  const std::optional<std::size_t> place = PlaceInShop(item);
  // Checked before the first press, so a refusal leaves the screen as it was.
  if (!place || Me().lingshi < count * item.LSprice) return false;

  if (!hands.Shown(kShop)) OpenCavePage(hands, "DongFuPanel/Shop/Shop");
  hands.Press(fmt::format("{}/TopFunction/{}", kShop, TabOf(item, kShopTabs)));
  PressCell(hands, kShop, *place);
  const std::string offer = fmt::format("{}/ShowShopItem", kShop);
  for (const auto& [button, lot] : kLots) {
    // Uses up the count from the largest lot down: 230 becomes two taps for a hundred and three
    // for ten.
    for (; count >= lot; count -= lot) hands.Tap(offer + "/" + button);
  }
  hands.Leave(offer, "Close");
  return true;
}

bool Procure(Hands& hands, Purse& purse, Fund fund, const std::string& id, std::int64_t count) {
  std::int64_t missing = count - MyBag().CountOf(id);
  // The count is the total wanted in the bag, not the number to buy, so a sufficient stock costs
  // nothing.
  if (missing <= 0) return true;
  const std::int64_t lot = LotFor(missing);
  // Rounds up to whole lots: 349 missing become 400, and 25 become 30. The bag may thus end up
  // with more than was asked for.
  missing = (missing + lot - 1) / lot * lot;
  const Item2 item = Tables().Item(id);
  // The order matters: the shop is checked before the fund is charged, and the fund is charged
  // before anything is bought.
  return PlaceInShop(item) && purse.Take(fund, missing * item.LSprice) && Buy(hands, id, missing);
}

void SpendOn(Hands& hands, Purse& purse, Fund fund, const std::string& id, std::int64_t atLeast) {
  const std::int64_t count = purse.In(fund) / Tables().Item(id).LSprice;
  // Rounds down instead, so the fund can pay for it: money for 349 buys 300. Being whole lots
  // already, this isn't rounded up again in Procure. Adding the present stock turns it into the
  // total that Procure expects.
  const std::int64_t stock = MyBag().CountOf(id) + count / LotFor(count) * LotFor(count);
  if (stock >= atLeast) Procure(hands, purse, fund, id, stock);
}

// Of the pills, the largest that the fund pays for, which is the best bargain.
void BuySupplies(Hands& hands, Purse& purse) {
  const Item2* largest = nullptr;
  for (const Item2* item : ShopList(Tables())) {
    const bool suits =
        GrantsPoints(*item) && item->useLevel <= Me().lv && item->LSprice <= purse.In(Fund::Pills);
    if (suits && (!largest || item->att > largest->att)) largest = item;
  }
  if (largest) SpendOn(hands, purse, Fund::Pills, largest->id, 1);
  // Boxes already in the bag count towards the three, so the fund saves up until stock and
  // purchase together reach that number.
  SpendOn(hands, purse, Fund::Boxes, item_id::kDragonYearBox, kBoxesAtOnce);
}

void Use(Hands& hands, const std::string& id) {
  // A copy, because its count and kind are still needed after presses that may change the bag.
  const Item2 item = *MyBag().GetBagItem(id);
  const std::string tab = TabOf(item, kBagTabs);
  if (!hands.Shown("Bag")) hands.OpenTab("Bag");
  hands.Press("Bag/TopFunction/" + tab);
  PressCell(hands, "Bag",
            PlaceIn(ItemsOfTab(MyBag(), tab, static_cast<ItemOrder>(Me().loger.sort)), id).value());
  // A whole stack is used in one go by typing its count, except for pills, which skip the input
  // field.
  if (item.Count() > 1 && item.smallType != "丹药")
    hands.Type("ShowItem/InputField", std::to_string(item.Count()));
  hands.Press("ShowItem/Use");
  hands.Leave("ShowItem", "Close");
}

void UseSupplies(Hands& hands) {
  // The ids are gathered first, since Use changes the bag and would disturb a loop over its list.
  std::vector<std::string> ids;
  for (const Item2& item : MyBag().itemlist) {
    if (IsSupply(item)) ids.push_back(item.id);
  }
  for (const std::string& id : ids) Use(hands, id);
}

}  // namespace stillpeak::bot
