/*
 * Picks the catalogue rows that each shop tab shows, and decides whether and at what price a
 * purchase may go ahead. The lists hold pointers into the tables' own rows, so they are usable
 * only while those rows stay in place. A purchase is quoted first, which changes nothing, and
 * booked afterwards with the quoted count. Quote and booking find an item's lifetime counter
 * through the same table of limits.
 */
#include "inventory/rules/shop.hpp"

#include <algorithm>

#include "core/item_ids.hpp"
#include "core/load_config.hpp"
#include "core/player.hpp"
#include "core/saturate.hpp"
#include "core/text.hpp"
#include "inventory/rules/skill_books.hpp"

namespace stillpeak {
namespace {

using Goods = std::vector<const Item2*>;

constexpr std::string_view kGemKind = "宝石";
constexpr std::string_view kDecorationKind = "装饰";
constexpr std::string_view kFromTheOperator = "群主";
constexpr int kRealmPillLimit = 170;
constexpr std::array<std::string_view, 4> kRushPacks = {"萌新冲级礼包", "筑基冲级礼包", "金丹冲级礼包",
                                                        "元婴冲级礼包"};
constexpr std::size_t kGridColumns = 6;

struct Limit {
  std::string_view id;
  // Points at the counter in the player's log, so one row serves both for reading and for raising
  // it.
  int LogSetting2::*bought;
  bool isBook;  // sold once; the others up to kRealmPillLimit
};

constexpr Limit kLimits[] = {
    {item_id::kSwordArt, &LogSetting2::kf, true},
    {item_id::kHeavensWrath, &LogSetting2::tf, true},
    {item_id::kGrowingCourage, &LogSetting2::yz, true},
    {item_id::kRealmStepItem, &LogSetting2::lws, false},
    {item_id::kHighRealmStepItem, &LogSetting2::gjlws, false},
};

// Null means that the item has no lifetime limit.
const Limit* LimitOf(std::string_view id) {
  const auto* limit = std::ranges::find(kLimits, id, &Limit::id);
  return limit == std::end(kLimits) ? nullptr : limit;
}

template <class Test>
Goods RowsWhere(const LoadConfig& tables, Test test) {
  Goods goods;
  for (const Item2& row : tables.itemlist) {
    if (test(row)) goods.push_back(&row);
  }
  return goods;
}

bool IsListed(const Item2& row) {
  return row.shop == 1;
}

void AppendRow(Goods& goods, const LoadConfig& tables, std::string_view id) {
  if (const Item2* row = tables.FindItem(id)) goods.push_back(row);
}

// Gives the row that it removed, if any.
const Item2* RemoveFirst(Goods& goods, std::string Item2::*field, std::string_view value) {
  const auto place = std::ranges::find(goods, value, field);
  if (place == goods.end()) return nullptr;
  const Item2* row = *place;
  goods.erase(place);
  return row;
}

Goods GoodsOfKind(std::string_view kind, const LoadConfig& tables, int level) {
  // The level must be passed, not just reached: a row with useLevel 30 appears at level 31.
  return RowsWhere(
      tables, [&](const Item2& row) { return IsListed(row) && row.bigType == kind && row.useLevel < level; });
}

Goods Decorations(const LoadConfig& tables, const PlayerCopy& player) {
  Goods goods = GoodsOfKind(kDecorationKind, tables, player.lv);
  // A decoration is sold once: Shop2::Buy adds its id to buyIcon, and this takes it off the list.
  for (const std::string& id : player.loger.buyIcon) RemoveFirst(goods, &Item2::id, id);
  return goods;
}

// The level-rush packs head the grid's first rows, as far as there are goods to stand beside them.
Goods OperatorGoods(const LoadConfig& tables, int level) {
  Goods goods = RowsWhere(
      tables, [&](const Item2& row) { return row.getAccess == kFromTheOperator && row.useLevel < level; });
  Goods packs;
  // A pack that is not among the goods leaves a null here, so the later packs keep their own grid
  // rows.
  for (const std::string_view nick : kRushPacks) packs.push_back(RemoveFirst(goods, &Item2::nick, nick));
  // Each pack needs at least two goods from its row's start onwards. With 8 other goods the first
  // pack goes to index 0 and the second to index 6; the list is then 10 long, short of the 14 that
  // the third needs, and the loop ends.
  for (std::size_t row = 0; row < packs.size() && goods.size() >= row * kGridColumns + 2; ++row) {
    if (packs[row]) goods.insert(goods.begin() + static_cast<std::ptrdiff_t>(row * kGridColumns), packs[row]);
  }
  return goods;
}

Goods GeneralGoods(const LoadConfig& tables, const PlayerCopy& player, BoxesOnSale boxes) {
  Goods goods = RowsWhere(tables, [&](const Item2& row) {
    return IsListed(row) && row.bigType != kGemKind && row.bigType != kDecorationKind &&
           row.useLevel <= player.lv;
  });
  // These two books follow the player rather than the shop mark alone: a known one is taken off,
  // an unknown one is added from kLateBooksFromLevel on.
  for (const std::string_view book : {item_id::kHeavensWrath, item_id::kGrowingCourage}) {
    if (std::ranges::count(player.skilllist, book, &SkillInfo::id) > 0) {
      RemoveFirst(goods, &Item2::id, book);
    } else if (player.lv >= kLateBooksFromLevel) {
      AppendRow(goods, tables, book);
    }
  }
  for (std::size_t box = 0; box < boxes.size(); ++box) {
    if (boxes[box]) AppendRow(goods, tables, item_id::kBlindBoxes[box]);
  }
  return goods;
}

}  // namespace

std::vector<const Item2*> ShopList(const LoadConfig& tables) {
  return RowsWhere(tables, IsListed);
}

std::vector<const Item2*> GoodsOfTab(std::string_view tab, const LoadConfig& tables, const PlayerCopy& player,
                                     BoxesOnSale boxes) {
  if (tab == "Gem") return GoodsOfKind(kGemKind, tables, player.lv);
  if (tab == "HeadIcon") return Decorations(tables, player);
  if (tab == "Other") return OperatorGoods(tables, player.lv);
  return GeneralGoods(tables, player, boxes);
}

bool IsForSale(const Item2& item) {
  // Of the operator's goods, only those with "萌新" in their nick can be bought; the rest are for
  // display.
  return item.getAccess != kFromTheOperator || Contains(item.nick, "萌新");
}

Purchase QuotePurchase(const PlayerCopy& player, const Item2& item, int count) {
  // The checks run from the most final to the least: not sold at all, limit reached, too little
  // money. The first that fails is the one reported.
  if (!IsForSale(item)) return {.verdict = Purchase::Verdict::NotForSale};
  if (const Limit* limit = LimitOf(item.id)) {
    const int bought = player.loger.*limit->bought;
    if (limit->isBook) {
      if (bought != 0) return {.verdict = Purchase::Verdict::BookBoughtBefore};
      // A book is priced and sold singly, whichever buy button was pressed.
      count = 1;
    } else if (const int left = SaturatingSub(kRealmPillLimit, bought); count > left) {
      return {.verdict = Purchase::Verdict::OverLimit, .count = left};
    }
  }
  // Widened before multiplying, so a hundred of a dear item cannot overflow an int.
  const std::int64_t price = std::int64_t{item.LSprice} * count;
  return {player.lingshi < price ? Purchase::Verdict::TooDear : Purchase::Verdict::Allowed, count, price};
}

void BookAgainstLimit(PlayerCopy& player, std::string_view id, int count) {
  // For a book, a counter other than 0 is what makes QuotePurchase refuse the next one.
  if (const Limit* limit = LimitOf(id)) AddTo(player.loger.*limit->bought, limit->isBook ? 1 : count);
}

}  // namespace stillpeak
