/*
 * Writes a small manifest and two drawings into a scratch folder and checks the SVG that Pictures
 * composes from them. Manifest entries decide which paths exist and which values they pass on,
 * drawings take those values in braces, and paints and ramps supply the colours. Errors must name
 * the file and line at fault, so Load keeps the entries and the drawing at fixed lines.
 */
#include "engine/pictures.hpp"

#include <gmock/gmock.h>

#include "support/scratch_folder.hpp"

namespace stillpeak::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class PicturesTest : public testing::Test {
 protected:
  PicturesTest() { std::filesystem::create_directory(folder_.Path() / "manifest"); }

  // The entries begin on line 5 of the manifest, and the content of the drawing "main" on its line 2.
  Pictures Load(const std::string& entries, const std::string& drawing) {
    folder_.Write("manifest/all.xml", R"(<pictures>
        <ramp name="gold" colours="#ff0 #cc0 #990"/><ramp name="jade" colours="#0f0 #0c0 #090"/>
        <paint name="lit"><linearGradient id="{id}"><stop stop-color="{ramp.light}"/></linearGradient></paint>
        <palette name="grand" metal="gold" tier="2" size="9"/>
        )" + entries + "</pictures>");
    folder_.Write("main.svg", "<svg viewBox='-5 -10 10 20' data-size='1'>\n" + drawing + "</svg>");
    folder_.Write("dot.svg",
                  "<svg viewBox='0 0 1 1' data-metal='jade'><circle r='{size}' fill='{metal.lit}'/></svg>");
    return Pictures(folder_.Path());
  }

 private:
  ScratchFolder folder_;
};

TEST_F(PicturesTest, ListsRangesBandsAndFramesPickTheirValues) {
  // "1..2" yields two separate paths, while "10-19" is a band whose numbers share one value, so
  // 110 and 119 both take "c". Semicolons list values for successive frames and start over: with
  // x, y and z, frame 3 takes "z" and frame 4 takes "x" again.
  const auto pictures = Load(R"(<family drawing="main">
      <picture path="Gear/1{1..2,10-19,Top}" size="a|b|c|d"/>
      <picture path="Wing/{1,2}" frames="11" size="a|x;y;z"/></family>)",
                             "<circle r='{size}'/>");
  const std::pair<const char*, const char*> cases[] = {
      {"Gear/11", "a"},   {"Gear/12", "b"},  {"Gear/110", "c"}, {"Gear/119", "c"},
      {"Gear/1Top", "d"}, {"Wing/1/2", "a"}, {"Wing/2/3", "z"}, {"Wing/2/4", "x"}};
  for (const auto& [path, size] : cases) {
    EXPECT_THAT(pictures.Svg(path).value_or(""), HasSubstr(std::string("r=\"") + size)) << path;
  }
  for (const auto* path :
       {"", "Gear/1", "Gear/13", "Gear/120", "Gear/1010", "Gear/110x", "Wing/2", "../main"}) {
    EXPECT_FALSE(pictures.Has(path)) << path;
    EXPECT_FALSE(pictures.Svg(path)) << path;
  }
  const auto frames = pictures.Folder("Wing/2");
  ASSERT_EQ(frames.size(), 11u);
  // Frames are in order of number, so 10 follows 9 and not 1.
  EXPECT_THAT(std::vector(frames.end() - 3, frames.end()), ElementsAre("Wing/2/9", "Wing/2/10", "Wing/2/11"));
  // "Wing" has only deeper folders in it and no picture of its own.
  EXPECT_TRUE(pictures.Folder("Wing").empty());
}

TEST_F(PicturesTest, ComposesNestedDrawingsWithPaletteTierAndRepeats) {
  const auto pictures =
      Load(R"(<picture path="Plain" drawing="main"/>
                                <picture path="Grand" drawing="main" palette="grand" size="3"/>)",
           "<draw drawing='dot' repeat='2' step='scale(2)'/><rect from-tier='2' fill='{gold.dark}'/>");
  // The entry's size of 3 wins over the palette's 9 and the drawing's 1, and the palette's gold
  // wins over the dot's jade.
  const std::string dot = R"svg(<g><circle r="3" fill="url(#gold-lit)"/></g>)svg";
  const auto grand = pictures.Svg("Grand").value();
  EXPECT_THAT(grand, HasSubstr(R"(width="10" height="20" viewBox="0 0 10 20")"));
  // The view box starts at (-5, -10), so shifting by (5, 10) makes it start at zero.
  EXPECT_THAT(grand, HasSubstr("translate(5 10)"));
  EXPECT_THAT(
      grand,
      HasSubstr(R"(<defs><linearGradient id="gold-lit"><stop stop-color="#ff0"/></linearGradient></defs>)"));
  // The first of the repeats is drawn without a transform and the second has the step applied
  // once. The last colour of the gold ramp is its dark one.
  EXPECT_THAT(grand, HasSubstr(dot + "<g transform=\"scale(2)\">" + dot + "</g><rect fill=\"#990\"/>"));

  const auto plain = pictures.Svg("Plain").value();
  EXPECT_THAT(plain, HasSubstr("<circle r=\"1\" fill=\"url(#jade-lit)\"/>"));
  // Plain has no palette and so no tier, which keeps out the part that begins at tier 2.
  EXPECT_THAT(plain, Not(HasSubstr("<rect")));
}

TEST_F(PicturesTest, FaultsNameFileLineAndCause) {
  const std::string entry = "<picture path='A' drawing='main'/>";
  const struct {
    std::string entries;
    std::string drawing;
    std::string message;
  } cases[] = {
      {entry + '\n' + entry, "", "all.xml:6: \"A\" is listed twice"},
      {"<picture path=A/>", "", "all.xml:5: "},
      {"<picture path='A' drawing='gone'/>", "", "all.xml:5: no drawing \"gone\""},
      {"<picture path='A' drawing='main' palette='dull'/>", "", "all.xml:5: no palette \"dull\""},
      {entry, "<rect fill='{tin.mid}'/>", "main.svg:2: no ramp \"tin\""},
      {entry, "<rect fill='{gold.wet}'/>", "main.svg:2: no paint \"wet\""},
      {entry, "<rect x='{left}'/>", "main.svg:2: no value \"left\""},
      {entry, "<draw drawing='main'/>", "main.svg:2: drawings nest too deeply"},
  };
  for (const auto& fault : cases) {
    // Loading and composing share one lambda, so the fault may come from either step.
    EXPECT_THAT([&] { Load(fault.entries, fault.drawing).Svg("A"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(fault.message)));
  }
}

}  // namespace
}  // namespace stillpeak::engine
