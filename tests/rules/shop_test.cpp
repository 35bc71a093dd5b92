/*
 * Checks which goods a shop tab lists for a player and what a purchase quote answers. The listing
 * tests write small Prop tables with Row and read the result through Listed, whose single string
 * pins both the choice of goods and their order. The purchase test goes through one player step by
 * step: each booking changes what later quotes allow, so its lines can't be reordered.
 */
#include "inventory/rules/shop.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/player.hpp"
#include "support/tables.hpp"

namespace stillpeak {
namespace {

using testing::FieldsAre;
using enum Purchase::Verdict;

std::string Row(std::string_view id, std::string_view kind, int level, int shop, std::string_view access = "",
                std::string_view nick = "物") {
  // The position of a field gives it its meaning: level is the eighth, kind the eleventh, access
  // the thirteenth and shop the sixteenth. An argument must not contain ^ or &, which part fields
  // and rows.
  return fmt::format("{}^{}^^100^0^0^0^{}^1^1^{}^^{}^0^0^{}", id, nick, level, kind, access, shop);
}

std::string Listed(const LoadConfig& tables, std::string_view tab, const PlayerCopy& player,
                   BoxesOnSale boxes = {}) {
  std::string ids;
  // Copies the ids out while `tables` is alive, so a caller may pass a temporary. Each id is
  // followed by a space, the last one too.
  for (const Item2* item : GoodsOfTab(tab, tables, player, boxes)) ids += item->id + " ";
  return ids;
}

TEST(Shop, ListsByTabLevelAndWhatIsOwned) {
  const LoadConfig tables =
      FixtureTables({{"Prop", Row("pill", "道具", 25, 1) + "&" + Row("gem", "宝石", 25, 1) + "&" +
                                  Row("icon", "装饰", 1, 1) + "&" + Row("62102", "书籍", 99, 0) + "&" +
                                  Row("62103", "书籍", 99, 0) + "&" + Row("70612", "道具", 99, 0)}});
  PlayerCopy player;
  player.lv = 24;
  EXPECT_EQ(Listed(tables, "Prop", player), "");
  player.lv = 25;
  // The books and 70612 are listed at level 25 although their rows say level 99 and shop 0, so
  // those columns do not decide for them.
  EXPECT_EQ(Listed(tables, "Material", player, {false, false, true, false}), "pill 62102 62103 70612 ");
  EXPECT_EQ(Listed(tables, "Gem", player), "");
  EXPECT_EQ(Listed(tables, "HeadIcon", player), "icon ");

  player.lv = 26;
  // A book whose id is in a skill slot counts as owned and leaves the list, while its neighbour
  // 62103 stays.
  player.skilllist[3].id = "62102";
  player.loger.buyIcon = {"icon"};
  EXPECT_EQ(Listed(tables, "Prop", player), "pill 62103 ");
  // The pill was on sale at its own level of 25, but the gem takes one level more.
  EXPECT_EQ(Listed(tables, "Gem", player), "gem ");
  EXPECT_EQ(Listed(tables, "HeadIcon", player), "");
}

TEST(Shop, RushPacksHeadTheRowsThatHaveOtherGoods) {
  std::string rows = Row("C", "道具", 0, 0, "群主", "金丹冲级礼包") + "&" +
                     Row("B", "道具", 0, 0, "群主", "筑基冲级礼包") + "&" +
                     Row("A", "道具", 0, 0, "群主", "萌新冲级礼包");
  for (int id = 1; id <= 7; ++id) rows += "&" + Row(std::to_string(id), "道具", 0, 0, "群主");
  PlayerCopy player;
  player.lv = 1;
  // A row holds six goods, a pack and five others. Seven goods fill one row and start a second, so
  // packs A and B are shown and C, with no goods left to lead, is dropped. The table had the packs
  // the other way round.
  EXPECT_EQ(Listed(FixtureTables({{"Prop", rows}}), "Other", player), "A 1 2 3 4 5 B 6 7 ");
}

TEST(Shop, SellsWithinLimitsAndMeans) {
  PlayerCopy player;
  player.lingshi = 1000;
  Item2 item;
  item.LSprice = 100;

  item.id = "62101";
  // A hundred were asked for, but this book is sold one at a time, so the quote is cut to one and
  // priced for one.
  EXPECT_THAT(QuotePurchase(player, item, 100), FieldsAre(Allowed, 1, 100));
  BookAgainstLimit(player, item.id, 1);
  EXPECT_EQ(QuotePurchase(player, item, 1).verdict, BookBoughtBefore);

  item.id = "65000";
  BookAgainstLimit(player, item.id, 100);
  EXPECT_THAT(QuotePurchase(player, item, 100), FieldsAre(OverLimit, 70, 0));
  // 10 × 100 is exactly the 1000 the player has, and spending the last of it is allowed.
  EXPECT_THAT(QuotePurchase(player, item, 10), FieldsAre(Allowed, 10, 1000));

  item.id = "other";
  item.LSprice = 520'000'000;
  // The total of 52,000,000,000 does not fit in 32 bits and has to come out whole.
  EXPECT_THAT(QuotePurchase(player, item, 100), FieldsAre(TooDear, 100, 52'000'000'000));
  item.getAccess = "群主";
  // The player could not pay for even one, so this verdict shows that goods not for sale are
  // turned away before the price is looked at.
  EXPECT_EQ(QuotePurchase(player, item, 1).verdict, NotForSale);
}

}  // namespace
}  // namespace stillpeak
