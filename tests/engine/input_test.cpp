/*
 * Feeds pointer, wheel, key and text events straight into the runtime and checks which control
 * reacts and what it then holds. Each test loads a small layout, sends its events by canvas
 * position or through the Stage helpers, and compares the handlers' record or the drawn texts. The
 * positions rest on a canvas of 720 by 1280 units and on the theme that Stage writes.
 */
#include "engine/scene.hpp"
#include "engine/stage.hpp"

namespace stillpeak::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Input = Stage;

TEST_F(Input, APressGoesToTheTopmostControlThatCanTakeIt) {
  // Later elements lie on top of earlier ones, so Veil and Toast both cover the button. Only Toast
  // is passive and lets presses through.
  Load(R"(<button name='Go' show='Result'/>
          <node name='Veil' fill='#0008' active='false'/>
          <node name='Toast' fill='#000' passive='true'/>
          <node name='Result' active='false'/>)");
  const auto obstacle = [&] { return AimAt(*runtime, At("Go")).obstacle; };
  constexpr Vec2 kMiddle{360, 640};

  At("Veil").Show();
  EXPECT_THAT(obstacle(), HasSubstr("Veil"));
  PressAt(kMiddle);
  At("Veil").Hide();
  At("Go").SetEnabled(false);
  PressAt(kMiddle);
  At("Go").SetEnabled(true);
  // A press that is let go away from the button is no click. Together with the veiled and the
  // disabled press, it must leave Result hidden.
  runtime->Handle(PointerDown{kMiddle});
  runtime->Handle(PointerUp{{5, 5}});
  EXPECT_FALSE(At("Result").IsShown());

  PressAt(kMiddle);
  EXPECT_TRUE(At("Result").IsShown());
  At("Go").SetPosition({-1000, 0});
  EXPECT_THAT(obstacle(), HasSubstr("off the canvas"));
}

TEST_F(Input, DraggingScrollsAndPressesNothing) {
  Load("<scroll name='List' top='0' h='250'><repeat count='9'><button name='B{i}'/></repeat></scroll>");
  std::vector<int> pressed;
  // The index is captured by value because the loop variable changes and is gone when the handlers
  // run.
  for (int i = 0; i < 9; ++i) At("List/Viewport/Content").Child(i).OnClick([&, i] { pressed.push_back(i); });

  // The buttons are 100 high, so the list is 900 long in a view of 250. Dragging up by 200 puts
  // content position 210 under y 10, which is button 2. The wheel then brings button 0 back there.
  runtime->Handle(PointerDown{{360, 240}});
  runtime->Handle(PointerMove{{360, 40}});
  runtime->Handle(PointerUp{{360, 40}});
  PressAt({360, 10});
  runtime->Handle(WheelTurn{{360, 10}, 100});
  PressAt({360, 10});
  PressAt({360, 300});  // below the view
  At("List").ScrollToEnd();
  // At the end the list is scrolled by 900 - 250 = 650, so y 240 falls on 890, in button 8.
  PressAt({360, 240});
  // B3 spans 300 to 400 and is out of view now, so aiming at it has to scroll it back first.
  Press("List/Viewport/Content/B3");
  EXPECT_THAT(pressed, ElementsAre(2, 0, 8, 3));
}

TEST_F(Input, AParagraphIsScrolledToPastWrappedLines) {
  Load("<scroll name='List' w='100' h='50'><text name='Log' size='20' line='1'/></scroll>");
  const Node log = At("List/Viewport/Content/Log");
  // Five characters of size 20 fit the width of 100, so paragraph 1 takes two lines. With the
  // empty paragraph 0 before it, paragraph 2 starts after three lines, and the whole text has
  // seven.
  log.SetText("\n一二三四五六七\n八\n九\n十\n百");
  const auto scrolledTo = [&](int paragraph) {
    log.ScrollToParagraph(paragraph);
    // The scroll position is read only after the layout has been worked out again.
    runtime->scene().Place();
    return At("List").element()->scrolled;
  };
  EXPECT_EQ(scrolledTo(2), 3 * 20);
  // A paragraph past the end stops at the last full view, 140 - 50 = 90.
  EXPECT_EQ(scrolledTo(9999), 7 * 20 - 50);
  EXPECT_EQ(scrolledTo(0), 0);
}

TEST_F(Input, TogglesAndSlidersTellOfEveryChange) {
  Load(
      "<toggle name='Switch' top='0' h='64'/><slider name='Level' bottom='0' w='440' h='64' min='10' max='20' value='10'/>");
  std::vector<float> heard;
  At("Switch").OnToggle([&](bool on) { heard.push_back(on); });
  At("Level").OnSlide([&](float value) { heard.push_back(value); });
  Press("Switch");
  // The switch is already on, so this call must not be heard.
  At("Switch").SetOn(true);
  At("Switch").SetOn(false);
  // The middle of the slider is halfway from 10 to 20, hence 15. Dragging far past its right end
  // stops at 20.
  runtime->Handle(PointerDown{{360, 1250}});
  runtime->Handle(PointerMove{{9000, 0}});
  EXPECT_THAT(heard, ElementsAre(1, 0, 15, 20));
}

TEST_F(Input, TypingEditsTheFocusedInput) {
  Load(
      "<input name='Name' top='0' h='60' limit='6'/><input name='Secret' bottom='0' h='60' password='true'/>");
  // Nothing has the focus yet, so this text must vanish.
  runtime->Handle(TextTyped{"lost"});
  Press("Name");
  runtime->Handle(TextTyped{"云a心"});
  // Left puts the caret before the last character, so Backspace removes the "a". Text being
  // composed is drawn at the caret but is not part of Text() until it is typed.
  runtime->Handle(EditKeyDown{EditKey::Left});
  runtime->Handle(EditKeyDown{EditKey::Backspace});
  runtime->Handle(TextComposing{"wu"});
  EXPECT_THAT(DrawnTexts(), ElementsAre("云wu心"));
  EXPECT_EQ(At("Name").Text(), "云心");
  runtime->Handle(TextTyped{"无"});
  runtime->Handle(EditKeyDown{EditKey::End});
  // The line break is dropped, and the limit of 6 leaves room for only three of the digits.
  platform.clipboard = "1\n2345";
  runtime->Handle(EditKeyDown{EditKey::Paste});

  runtime->Handle(EditKeyDown{EditKey::Tab});
  // A password is drawn as one dot for each character, while Text() keeps it as typed, with no
  // markup read from it.
  runtime->Handle(TextTyped{"<b>"});
  EXPECT_THAT(DrawnTexts(), ElementsAre("云无心123", "•••"));
  EXPECT_EQ(At("Secret").Text(), "<b>");
  At("Secret").Hide();
  EXPECT_EQ(runtime->Caret(), std::nullopt);
}

}  // namespace
}  // namespace stillpeak::engine
