/*
 * Checks that ToJson and FromJson carry described structs to JSON text and back. Sample mixes
 * numbers, lists and an optional, and its non-zero defaults let a kept default be told from a
 * zeroed field. The later cases feed FromJson hand-written text, which either fills a Sample as
 * far as it fits or gives an empty optional.
 */
#include <limits>

#include <gtest/gtest.h>

#include "core/json_codec.hpp"

namespace stillpeak {
namespace {

struct Leaf {
  std::string text = "default";
  bool operator==(const Leaf&) const = default;
};
BOOST_DESCRIBE_STRUCT(Leaf, (), (text))

struct Sample {
  int small = 7;
  std::int64_t big = 0;
  float real = 0;
  double wide = 0;
  std::vector<bool> flags{true};
  std::array<int, 3> fixed{1, 2, 3};
  std::vector<Leaf> leaves;
  std::optional<Leaf> maybe;
  bool operator==(const Sample&) const = default;
};
BOOST_DESCRIBE_STRUCT(Sample, (), (small, big, real, wide, flags, fixed, leaves, maybe))

TEST(Json, WritesFieldsInOrderWithShortNumbers) {
  EXPECT_EQ(ToJson(Sample{.real = 0.1f, .leaves = {{"a"}, {"乙"}}}),
            R"({"small":7,"big":0,"real":0.1,"wide":0,"flags":[true],"fixed":[1,2,3],)"
            R"("leaves":[{"text":"a"},{"text":"乙"}],"maybe":null})");
}

TEST(Json, ReadsBackExtremeValuesExactly) {
  // The length 12 keeps the NUL inside the string: six ASCII bytes, two for é and four for the
  // emoji.
  const Sample sample{.small = std::numeric_limits<int>::min(),
                      .big = std::numeric_limits<std::int64_t>::max(),
                      .real = std::numeric_limits<float>::max(),
                      .wide = -1234567890123456768.0,
                      .flags = {},
                      .maybe = Leaf{std::string("\"\\\n\t\0#é😀", 12)}};
  EXPECT_EQ(FromJson<Sample>(ToJson(sample)), sample);
}

TEST(Json, EscapesTheHashSignOnRequest) {
  const std::string text = ToJson(Leaf{"#1"}, HashSign::Escaped);
  EXPECT_EQ(text, R"({"text":"\u00231"})");
  EXPECT_EQ(FromJson<Leaf>(text), Leaf{"#1"});
}

TEST(Json, WritesNumbersThatJsonLacksAsFiniteOnes) {
  const auto read = FromJson<Sample>(ToJson(Sample{.real = -std::numeric_limits<float>::infinity(),
                                                   .wide = std::numeric_limits<double>::quiet_NaN()}));
  // Minus infinity comes back as the lowest float, and NaN as 0, which is also the default of
  // wide.
  EXPECT_EQ(read, (Sample{.real = std::numeric_limits<float>::lowest()}));
}

TEST(Json, KeepsDefaultsForWhatIsMissingOrOfTheWrongKind) {
  // A short array overwrites only the leading elements, so fixed becomes 9, 2, 3. The 5 in leaves
  // still makes an element, a default Leaf.
  EXPECT_EQ(FromJson<Sample>(R"({"small":[],"other":1,"flags":null,"fixed":[9],"leaves":[5]})"),
            (Sample{.fixed = {9, 2, 3}, .leaves = {Leaf{}}}));
}

TEST(Json, ClampsNumbersToTheirField) {
  // 6.9 loses its fraction, and the fourth number has no place in fixed and is dropped.
  EXPECT_EQ(FromJson<Sample>(R"({"small":99999999999,"big":-1e30,"real":1e999,"fixed":[4,5,6.9,7]})"),
            (Sample{.small = std::numeric_limits<int>::max(),
                    .big = std::numeric_limits<std::int64_t>::min(),
                    .real = std::numeric_limits<float>::max(),
                    .fixed = {4, 5, 6}}));
}

TEST(Json, RefusesWhatIsNotOneSaneObject) {
  std::string crowded = R"({"leaves":[0)";
  for (int i = 0; i < 1'000'001; ++i) crowded += ",0";
  // Sample has no field "a", so the nesting must be refused even under a key that would otherwise
  // be ignored.
  const std::string deep = R"({"a":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
  for (const std::string& text :
       std::vector<std::string>{"", "null", "[]", "{", "{}x", deep, crowded + "]}"}) {
    EXPECT_FALSE(FromJson<Sample>(text)) << text.substr(0, 20);
  }
}

}  // namespace
}  // namespace stillpeak
