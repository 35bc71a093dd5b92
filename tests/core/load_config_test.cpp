/*
 * Checks how configuration text becomes rows and how faults in it are reported. Rows are separated
 * by & and fields by ^; Table reads them leniently, while the catalogue built from them throws
 * ContentError for a short row or a bad number. FixtureTables supplies the text of the tables a
 * case names, so each case shows its own input.
 */
#include "core/load_config.hpp"

#include <gmock/gmock.h>

#include "support/tables.hpp"

namespace stillpeak {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Table, ClampsRowsAndToleratesMissingFields) {
  const Table table("0^a&\n1^ 2.5 ^3000000000&");
  // The empty text after the last & counts towards Size but not LastIndex, so row 99 is clamped to
  // row 1. That row starts with a newline, which must not spoil its number.
  EXPECT_EQ(table.Size(), 3);
  EXPECT_EQ(table.LastIndex(), 1);
  EXPECT_EQ(table[-4].Text(1), "a");
  EXPECT_EQ(table[99].Int(0), 1);
  EXPECT_EQ(table[1].Float(1), 2.5f);
  EXPECT_EQ(table[1].Int64(2), 3000000000);
  EXPECT_EQ(table[1].Int(7), 0);
  EXPECT_EQ(Table()[0].Text(0), "");
}

TEST(Catalogue, GivesTheFirstRowOfAnId) {
  // Id 9 occurs twice and the first row wins. Field 13 goes to att and field 14 to useMax, the
  // reverse of the order in which Item2 names them.
  const LoadConfig tables = FixtureTables({{"Prop",
                                            "9^石^说明^1^2^3^4^5^2^1^材料^小类^商店^7^8^1&"
                                            "1^夜の歌^^0^0^0^0^0^1^0^^^^0^0^0&"
                                            "9^重名^^0^0^0^0^0^1^0^^^^0^0^0"}});
  EXPECT_EQ(tables.GetItem("9"), (Item2{.id = "9",
                                        .nick = "石",
                                        .LSprice = 1,
                                        .YBprice = 2,
                                        .MBprice = 3,
                                        .Goldprice = 4,
                                        .useLevel = 5,
                                        .quality = 2,
                                        .bigType = "材料",
                                        .smallType = "小类",
                                        .use = "1",
                                        .introduce = "说明",
                                        .getAccess = "商店",
                                        .useMax = 8,
                                        .att = 7,
                                        .shop = 1}));
  EXPECT_FALSE(tables.GetItem("5"));
  EXPECT_EQ(tables.ColoredName("9"), "<color=#00F5FF>石</color>");
  EXPECT_EQ(tables.ColoredName("1"), "<color=#ee0099>夜の歌</color>");
  // An unknown id is shown as itself in white, so the caller needs no check of its own.
  EXPECT_EQ(tables.ColoredName("5"), "<color=white>5</color>");
}

TEST(LoadConfig, NamesFaultyContent) {
  EXPECT_THAT([] { LoadConfig([](const std::string&) { return std::nullopt; }).FindItem("1"); },
              ThrowsMessage<ContentError>(HasSubstr("A_New_Config/QingLong is missing")));
  EXPECT_THAT([] { FixtureTables({{"Prop", "1^short"}}); }, ThrowsMessage<ContentError>(HasSubstr("row 0")));
  // Fields count from 0 in the message: 1, a and an empty text come first, so the x is field 3.
  EXPECT_THAT(
      [] {
        FixtureTables({{"Prop", "1^a^^x^0^0^0^0^1^0^^^^0^0^0"}});
      },
      ThrowsMessage<ContentError>(HasSubstr("field 3")));
}

TEST(LoadConfig, AnEmptyBlockingWordBlocksNothing) {
  // Every text contains the empty string, so the piece between the two commas would block
  // everything if kept. The newline must go too, or GM would not match inside a sentence.
  const LoadConfig tables = FixtureTables({{"BlockingWords", "官方,,GM\n"}});
  EXPECT_TRUE(tables.HasBlockingWord("我是GM啊"));
  EXPECT_FALSE(tables.HasBlockingWord("gm"));
}

}  // namespace
}  // namespace stillpeak
