/*
 * Checks how marked-up text becomes drawn runs: which tags count, how sizes and colours are held
 * within bounds, and where lines break. Each case sets the text of one node and reads back the
 * runs. The node is 200 wide at size 20, so a line holds ten Chinese characters or twenty letters.
 */
#include "engine/stage.hpp"

namespace stillpeak::engine {
namespace {

using testing::ElementsAre;

class Texts : public Stage {
 protected:
  Texts() { Load("<text name='Text' w='200' h='1000'/>"); }
};

TEST_F(Texts, UntidyMarkupDrawsSensibly) {
  // A closing tag with nothing to close vanishes, and crossed tags each end their own effect.
  // Unknown tags stay as text, while a known tag with a bad value is dropped. Control characters
  // go, and each byte that is not valid UTF-8 becomes one replacement character.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"a<color=red>b", {"a", "b"}},
      {"a</color></size>b", {"ab"}},
      {"<color=red><size=30>a</color>b</size>c", {"a", "b", "c"}},
      {"1 < 2 <绝对防御>", {"1 < 2 <绝对防御>"}},
      {"<<color=red>a", {"<", "a"}},
      {"<color=nonsense>a<size=big>b", {"ab"}},
      {"a\tb\r\nc\x01", {"a    b", "c"}},
      {"a\xff\xe4\xb8", {"a���"}},
      {"\xc0\x80\xed\xa0\x80", {"�����"}},
  };
  for (const auto& [markup, runs] : cases) {
    At("Text").SetText(markup);
    EXPECT_EQ(DrawnTexts(), runs) << markup;
  }
}

TEST_F(Texts, SizesAreClampedAndDarkColoursLightened) {
  At("Text").SetText("<size=30.5>a</size><size=99999>b</size><size=-4>c</size><color=#A100A1>d");
  const std::vector<TextShape> runs = Drawn<TextShape>();
  ASSERT_EQ(runs.size(), 4u);
  // Sizes are held between 14 and 64, and fractions survive.
  EXPECT_THAT((std::vector{runs[0].size, runs[1].size, runs[2].size}), ElementsAre(30.5f, 64, 14));
  const Color purple = runs[3].color;
  // The colour is the theme's panel, behind which dark text would be hard to read. Lightening has
  // to keep the hue: red and blue stay equal and green stays well below them.
  EXPECT_GE(Contrast(purple, *ParseHexColor("#1a232e")), 4.5f);
  EXPECT_EQ(purple.r, purple.b);
  EXPECT_LT(purple.g, purple.r - 80);
}

TEST_F(Texts, LinesBreakAsChineseAndWesternTextMay) {
  // A comma may not begin a line, so the tenth character goes down with it. The number needs 50
  // units where 20 are left and moves as a whole, while letters with no break between them are cut
  // at twenty. A line break at the end adds no line.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"一二三四五六七八九十，完", {"一二三四五六七八九", "十，完"}},
      {"一二三四五六七八九12345", {"一二三四五六七八九", "12345"}},
      {"aaaaaaaaaabbbbbbbbbbcc", {"aaaaaaaaaabbbbbbbbbb", "cc"}},
      {"one\ntwo\n", {"one", "two"}},
  };
  for (const auto& [text, lines] : cases) {
    At("Text").SetText(text);
    EXPECT_EQ(DrawnTexts(), lines);
    EXPECT_EQ(At("Text").LineCount(), 2);
  }
}

}  // namespace
}  // namespace stillpeak::engine
