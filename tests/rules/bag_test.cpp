/*
 * Checks how a bag stacks, sorts, merges and saves what it holds. Each test of the fixture gets a
 * fresh bag and a fresh player, because adding to the bag also writes the player's logs, and both
 * sides are compared. The last tests send lists through the encoder and back, with texts chosen to
 * upset the format.
 */
#include "inventory/rules/bag.hpp"

#include <climits>

#include <gmock/gmock.h>

#include "core/blob.hpp"
#include "core/json.hpp"
#include "core/player.hpp"
#include "inventory/rules/bag_order.hpp"
#include "inventory/rules/gem_merge.hpp"
#include "inventory/rules/save_blobs.hpp"

namespace stillpeak {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

Item2 Item(const std::string& id, const std::string& nick = "石") {
  Item2 item;
  item.id = id;
  item.nick = nick;
  return item;
}

Equipment2 Piece(const std::string& id, const std::string& area = "长剑", int level = 10, int quality = 1) {
  Equipment2 piece;
  piece.id = id;
  piece.area = area;
  piece.level = level;
  piece.quality = quality;
  return piece;
}

// Joins the ids, so that a whole order can be compared as one short string.
template <class Entry>
std::string Ids(const std::vector<const Entry*>& entries) {
  std::string ids;
  for (const Entry* entry : entries) ids += entry->id;
  return ids;
}

struct BagTest : testing::Test {
  Bag bag;
  PlayerCopy player;
};

TEST_F(BagTest, StacksByIdAndBooksByName) {
  EXPECT_EQ(bag.Add(Item("1"), 5, player), ItemChange::Created);
  EXPECT_EQ(bag.Add(Item("2"), 1, player), ItemChange::Created);
  EXPECT_EQ(bag.Add(Item("1"), 2, player), ItemChange::Adjusted);
  EXPECT_EQ(bag.CountOf("1"), 7);
  EXPECT_TRUE(bag.GetBagItem("1")->CountMatchesDigest());
  // Both ids carry the same name, so their gains of 5, 1 and 2 meet in one entry, although the bag
  // keeps two stacks.
  EXPECT_THAT(player.logadd, ElementsAre(FieldsAre("石", 8)));

  // Taking 9 from 7 removes the stack, and the log holds the amount asked for.
  EXPECT_EQ(bag.Add(*bag.GetBagItem("1"), -9, player), ItemChange::Adjusted);
  EXPECT_EQ(bag.GetBagItem("1"), nullptr);
  EXPECT_THAT(player.logreduce, ElementsAre(FieldsAre("石", -9)));
}

TEST_F(BagTest, TakingWhatIsNotThereIsOnlyNoted) {
  EXPECT_EQ(bag.Add(Item("1"), 0, player), ItemChange::Missing);
  // The note is the name followed by the id.
  EXPECT_EQ(player.loger.logerro, "石1\n");
  EXPECT_THAT(bag.itemlist, IsEmpty());
  EXPECT_THAT(player.logreduce, IsEmpty());
}

TEST_F(BagTest, LogsSaturateWhileTheStackGrowsOn) {
  bag.Add(Item("1"), INT_MAX, player);
  bag.Add(Item("1"), INT_MAX, player);
  // A stack counts beyond 32 bits, here to 4'294'967'294, while the log stops at 2'147'483'647
  // instead of wrapping round.
  EXPECT_EQ(bag.CountOf("1"), 2LL * INT_MAX);
  EXPECT_EQ(player.logadd[0].count, INT_MAX);
}

TEST_F(BagTest, HoldsOnlyAWholePrice) {
  bag.Add(Item("1"), 5, player);
  const auto holds = [&](std::vector<ItemStack> price) { return bag.Holds(price); };
  // Nothing is needed of the absent item, so its absence does not matter.
  EXPECT_TRUE(holds({{"1", 5}, {"absent", 0}}));
  EXPECT_FALSE(holds({{"1", 5}, {"absent", 1}}));
  // Each part alone could be paid from 5, but parts with the same id add up to 6.
  EXPECT_FALSE(holds({{"1", 3}, {"1", 3}}));
  EXPECT_FALSE(holds({{"1", -1}}));
}

TEST_F(BagTest, GemsMergeInThreesAndEvilOnesOnlyOnRequest) {
  bag.Add(Item("90102"), 7, player);
  bag.Add(Item("90202"), 2, player);
  bag.Add(Item("90702"), 3, player);
  // Seven gems make two merges and leave one over; two gems make none. The evil gems, 90702, would
  // be enough for one merge but were not asked for.
  EXPECT_THAT(PossibleMerges(bag, 2, false), ElementsAre(FieldsAre("90102", "90103", 2)));
  EXPECT_THAT(PossibleMerges(bag, 2, true),
              ElementsAre(FieldsAre("90102", "90103", 2), FieldsAre("90702", "90703", 1)));
}

TEST_F(BagTest, OrdersPieces) {
  bag.equipmentlist = {Piece("b", "A", 10, 2), Piece("d", "B", 10, 1), Piece("a", "A", 30, 2),
                       Piece("c", "B", 20, 2)};
  // The other pieces tie in ce, so order 2 puts a first and leaves b, d, c as they lie in the bag.
  bag.equipmentlist[2].ce = 9;
  // Only d stays unlocked, and order 6 leaves it out.
  bag.equipmentlist[0].lockItem = bag.equipmentlist[2].lockItem = bag.equipmentlist[3].lockItem = true;
  const std::pair<int, const char*> cases[] = {{1, "dcba"}, {2, "abdc"}, {3, "cdab"}, {4, "acdb"},
                                               {5, "cbad"}, {6, "cba"},  {77, "bdac"}};
  // Order 77 is no known order and gives the pieces as they lie in the bag: b, d, a, c.
  for (const auto& [order, ids] : cases) EXPECT_EQ(Ids(PiecesInOrder(bag, PieceOrder{order})), ids) << order;
}

TEST_F(BagTest, FiltersAndOrdersItems) {
  for (const char* kind : {"其他", "宝石", "装饰", "其他"}) {
    // The size is read before the item goes in, so the ids are 0 to 3.
    Item2& item = bag.itemlist.emplace_back(Item(std::to_string(bag.itemlist.size())));
    item.bigType = kind;
  }
  bag.itemlist[1].collcetion = true;
  bag.itemlist[3].quality = 2;
  EXPECT_EQ(Ids(ItemsOfTab(bag, "Collection", ItemOrder::Arrival)), "1");
  EXPECT_EQ(Ids(ItemsOfTab(bag, "Book", ItemOrder::Arrival)), "");
  // Decorations belong to this tab too, gems do not. Item 3 leads by its quality of 2; items 0 and
  // 2 tie and keep their order.
  EXPECT_EQ(Ids(ItemsOfTab(bag, "Other", ItemOrder::Quality)), "302");
  EXPECT_EQ(Ids(ItemsOfTab(bag, "", ItemOrder::Kind)), "203");
}

TEST_F(BagTest, ListsSurviveASaveWhateverTheirTexts) {
  // The # also separates the records of a saved list, so one inside a name or an id must not split
  // its record.
  bag.Add(Item("1", "第#1号"), 3, player);
  bag.equipmentlist = {Piece("#"), Piece("b")};
  const SaveBlobs blobs = SaveEncoder().Encode(player, bag);
  EXPECT_THAT(*DecodeList<Item2>(blobs.bag), FieldsAre(bag.itemlist, false));
  EXPECT_THAT(*DecodeList<Equipment2>(blobs.equipment), FieldsAre(bag.equipmentlist, false));
  EXPECT_EQ(EncryptionCode::DecompressString1(SaveEncoder().Encode(player, {}).bag), "");
}

TEST_F(BagTest, ARememberedBlobNeverHidesAChange) {
  // One encoder serves all the calls, since a new one would have nothing to remember.
  SaveEncoder encoder;
  bag.equipmentlist = {Piece("a")};
  const std::string first = encoder.Encode(player, bag).equipment;
  EXPECT_EQ(encoder.Encode(player, bag).equipment, first);
  // The length of the list stays the same, so only a look at the contents can reveal this change.
  bag.equipmentlist[0].lockItem = true;
  EXPECT_TRUE(DecodeList<Equipment2>(encoder.Encode(player, bag).equipment)->records.at(0).lockItem);
  bag.equipmentlist.clear();
  EXPECT_THAT(DecodeList<Equipment2>(encoder.Encode(player, bag).equipment)->records, IsEmpty());
}

TEST(DecodeList, KeepsWhatCanBeReadAndTellsOfTheRest) {
  const std::string good = ToJson(Item("1"));
  const auto decode = [](const std::string& text) {
    return *DecodeList<Item2>(EncryptionCode::CompressString1(text));
  };
  // Neither the bare number nor the gap between the separators counts as a loss. In the next line
  // a record is cut off, and this sets the flag while the good one is kept.
  EXPECT_THAT(decode("123456789##" + good), FieldsAre(ElementsAre(Item("1")), false));
  EXPECT_THAT(decode("{\"id\":\"2\",#" + good + "#"), FieldsAre(ElementsAre(Item("1")), true));
  // Text that cannot be unpacked gives no list at all, which differs from a list without records.
  EXPECT_FALSE(DecodeList<Item2>("not a blob"));
}

}  // namespace
}  // namespace stillpeak
