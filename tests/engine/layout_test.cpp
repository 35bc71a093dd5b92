/*
 * Loads short layouts and checks the boxes, texts, error messages and blemishes that come of them.
 * The tests are mostly tables: each case goes through Stage's Load, which builds a new runtime, so
 * cases do not affect one another. The expected numbers follow from the canvas of 720 by 1280, the
 * text size of 20 and the block font.
 */
#include "engine/stage.hpp"

namespace stillpeak::engine {

// GoogleTest finds this by argument-dependent lookup, which does not look into the unnamed
// namespace, so it has to stand outside.
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.x << ',' << rect.y << ' ' << rect.w << 'x' << rect.h;
}

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Layouts = Stage;

TEST_F(Layouts, PlaceByAnchorsAndFlows) {
  // A box without anchors is centred, and y counts upwards: 640 - 25 - 20 = 595. Text is 4 * 20
  // wide plus 5 of padding on each side, so 90. In the row, 720 less 100 padding, two gaps of 10
  // and the fixed 150 leaves 450, shared 1 to 2 as 150 and 300; the inactive node takes neither
  // room nor gap. In the column, six characters need 120 and wrap at 100 into two lines. The grid
  // columns are (720 - 20) / 2 = 350.
  const std::pair<const char*, std::vector<Rect>> cases[] = {
      {"<node fill='red' w='100' h='50' x='10' y='20'/>", {{320, 595, 100, 50}}},
      {"<node fill='red' left='10' right='30' bottom='5' h='50'/>", {{10, 1225, 680, 50}}},
      {"<text fill='red' top='0' right='0' line='1' pad='5' text='四个汉字'/>", {{630, 0, 90, 30}}},
      {"<row top='0' h='100' gap='10' pad='0 50'><node fill='red' w='*' h='*'/><node w='9' active='false'/>"
       "<node fill='red' w='150' h='40'/><node fill='red' w='2*' h='*'/></row>",
       {{50, 0, 150, 100}, {210, 30, 150, 40}, {370, 0, 300, 100}}},
      {"<column w='100' h='auto' top='0'><text fill='red' line='1' text='六个汉字换行'/><node fill='red' h='7'/></column>",
       {{310, 0, 100, 40}, {310, 40, 100, 7}}},
      {"<grid columns='2' gap='20 10'><repeat count='3'><node fill='red' h='30'/></repeat></grid>",
       {{0, 0, 350, 30}, {370, 0, 350, 30}, {0, 40, 350, 30}}},
  };
  for (const auto& [layout, expected] : cases) {
    Load(layout);
    std::vector<Rect> rects;
    // Only filled boxes are compared, so each element that matters has a fill.
    for (const BoxShape& box : Drawn<BoxShape>()) rects.push_back(box.rect);
    EXPECT_EQ(rects, expected) << layout;
  }
}

TEST_F(Layouts, RepeatAndUseTemplates) {
  // The first repeat counts 8 and 9, which gives the names Card08 and Card09 and the labels 9 and
  // 10. The child of each use lands in the slot. The second repeat passes no label, so the
  // template's "none" shows.
  Load(
      R"(<template name='card' label='none'><node><text name='Label' text='{label}'/><slot/></node></template>
          <repeat from='8' count='2'>
            <use template='card' name='Card{i:02}' label='no. {i+1}' style='wide'><text name='Extra' text='{i}'/></use>
          </repeat>
          <repeat each='A:甲,B:乙' as='key:word'><use template='card' name='{key}' data-word='{word}'/></repeat>)");
  EXPECT_THAT(DrawnTexts(), ElementsAre("no. 9", "8", "no. 10", "9", "none", "none"));
  // The width comes from the theme's style "wide".
  EXPECT_EQ(At("Card09").Size().x, 300);
  EXPECT_EQ(At("B").Data("word"), "乙");
}

TEST_F(Layouts, AFaultStopsTheStartWithFileLineAndCause) {
  const std::pair<const char*, const char*> cases[] = {
      {"<widget/>", "<widget>"},
      {"<node width='3'/>", "width"},
      {"<node w='wide'/>", "not a number"},
      {"<node fill='mauve'/>", "not a colour"},
      {"<node style='fancy'/>", "fancy"},
      {"<node script='Nobody'/>", "Nobody"},
      {"<image picture='UI/Nothing'/>", "UI/Nothing"},
      {"<text text='{i}'/>", "{i}"},
      {"<include file='Missing'/>", "Missing"},
      {"<node></row>", "mismatch"},
      {"<template name='t'><use template='t'/></template><use template='t'/>", "itself"},
  };
  for (const auto& [layout, cause] : cases) {
    // Load puts the layout on the second line of Main.xml, so each message must point there.
    EXPECT_THAT([&] { Load(layout); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Main.xml:2: "), HasSubstr(cause))));
  }
}

TEST_F(Layouts, BlemishesAreFound) {
  // Shrinks needs 80 units and has 70, which shrinking the text can mend, so it is not reported.
  // Snow uses the one character the block font lacks, and two buttons of 100 cannot fit in 150.
  Load(R"(<text name='Shrinks' w='70' h='20' text='四个汉字'/>
          <text name='Spills' w='40' h='10' text='这里有十个汉字放不下'/>
          <text name='Snow' text='☃'/>
          <row name='Full' w='150'><button/><button/></row>)");
  EXPECT_THAT(FindBlemishes(*runtime),
              ElementsAre(HasSubstr("Spills"), HasSubstr("Snow"), HasSubstr("Full")));
}

}  // namespace
}  // namespace stillpeak::engine
