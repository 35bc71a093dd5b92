/*
 * Checks the helpers that take text apart, parse numbers, print them and keep arithmetic within
 * range. Parsers give an empty result for anything but one complete number, while the saturating
 * functions always give a value, the nearest end of the range if need be. The printed forms are
 * compared exactly, since they are what the player sees.
 */
#include "core/text.hpp"

#include <limits>

#include <gmock/gmock.h>

#include "core/number_text.hpp"
#include "core/saturate.hpp"

namespace stillpeak {
namespace {

using testing::ElementsAre;

TEST(Text, SplitsKeepingEmptyPiecesAndTrimsWideSpaces) {
  // Split does not trim, so the newline stays with its piece, and the & at the end yields a final
  // empty piece.
  EXPECT_THAT(Split("a&&b\n&", '&'), ElementsAre("a", "", "b\n", ""));
  EXPECT_EQ(Trim("\u3000 \n青 衣\t\u3000"), "青 衣");
  EXPECT_EQ(Trim(" \r\n"), "");
}

TEST(Text, CountsUtf16Units) {
  // The emoji lies beyond U+FFFF and takes two UTF-16 units: 1 + 1 + 2 = 4.
  EXPECT_EQ(Utf16Length("a剑😀"), 4);
}

TEST(Text, MendsInvalidUtf8) {
  EXPECT_EQ(ToValidUtf8("é剑😀"), "é剑😀");
  // Each bad byte here gets its own replacement mark: two for the overlong form, three for the
  // encoded surrogate and two for the character that is cut off.
  EXPECT_EQ(ToValidUtf8("\xc0\xaf|\xed\xa0\x80|\xe5\x89"), "��|���|��");
}

TEST(Text, ParsesWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseInt64("-3000000000"), -3000000000);
  EXPECT_EQ(ParseFloat("1.5E+03"), 1500.0f);
  // The last text is a proper number but too large for an int, so it is refused, not clamped.
  for (const char* text : {"", "+", "+-1", "1.0", "1 2", "0x1", "3000000000"})
    EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Text, WritesFloats) {
  // Seven significant digits are kept, so 9999999 is still written plainly and 1e7 needs an
  // exponent. On the small side the change comes between 0.0001 and 0.00001.
  const std::pair<float, const char*> cases[] = {{150, "150"},         {0.05f, "0.05"},
                                                 {9999999, "9999999"}, {1e7f, "1E+07"},
                                                 {1e-5f, "1E-05"},     {12345678, "1.234568E+07"},
                                                 {0.0001f, "0.0001"},  {-0.0f, "0"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatGeneral(value), text);
  // Halves round away from zero, unlike printf, which commonly gives 2 here. A negative value that
  // rounds to zero loses its sign.
  EXPECT_EQ(FormatFixed(2.5, 0), "3");
  EXPECT_EQ(FormatFixed(-0.001, 2), "0.00");
}

TEST(NumberText, TakesAUnitOnlyAboveItsThreshold) {
  // A unit starts only above its threshold: 1e8 is still 10000.00万, and 1.2345e8 is the first case
  // here in 亿. No unit follows 秭, so its figure may grow past 10000.
  const std::pair<float, const char*> cases[] = {{0.4f, "0"},
                                                 {-5, "-5"},
                                                 {1000000, "1000000"},
                                                 {2500000, "250.00万"},
                                                 {-2500000, "-250.00万"},
                                                 {1e8f, "10000.00万"},
                                                 {1.2345e8f, "1.23亿"},
                                                 {1e12f, "10000.00亿"},
                                                 {2e12f, "2.00兆"},
                                                 {2e16f, "2.00京"},
                                                 {2e20f, "2.00垓"},
                                                 {2e28f, "20000.00秭"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ConvertNum2(value), text);
  // These two switch to 万 much earlier than ConvertNum2, and ConvertNum0 rounds to whole units:
  // 2.6 becomes 3.
  EXPECT_EQ(ConvertNum0(10000), "10000");
  EXPECT_EQ(ConvertNum0(26000), "3万");
  EXPECT_EQ(ConvertEventNum(26000), "2.60万");
}

TEST(Saturate, StopsAtTheEndsOfTheRange) {
  using Int = std::numeric_limits<int>;
  using Long = std::numeric_limits<std::int64_t>;
  EXPECT_EQ(ToInt(-2.9f), -2);
  // This is 2^31, one more than an int holds. A plain cast would be undefined behaviour in C++.
  EXPECT_EQ(ToInt(2147483648.0f), Int::max());
  EXPECT_EQ(ToInt(Long::min()), Int::min());
  EXPECT_EQ(ToInt64(1e30f), Long::max());
  EXPECT_EQ(ToInt64(std::numeric_limits<float>::quiet_NaN()), 0);
  // The true result, 2^31, is one past the largest int.
  EXPECT_EQ(SaturatingSub(0, Int::min()), Int::max());
  EXPECT_EQ(SaturatingMul(Long::max(), -2), Long::min());
  int total = Int::max() - 1;
  // This sum exceeds even 64 bits, so clamping only on the way back to int would come too late.
  AddTo(total, Long::max());
  EXPECT_EQ(total, Int::max());
}

}  // namespace
}  // namespace stillpeak
