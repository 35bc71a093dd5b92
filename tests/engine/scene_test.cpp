/*
 * Checks how nodes, scripts, tasks and drawing behave over a scene's life, above all when
 * something is hidden, destroyed or reloaded while its own code runs. Small scripts and coroutines
 * leave a trace in a string or a shared counter, and the tests move Stage's clock or answer its
 * requests by hand. The shared counter's use count also shows whether a coroutine's locals are
 * gone.
 */
#include "engine/script.hpp"
#include "engine/stage.hpp"

namespace stillpeak::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Scenes = Stage;

// Adds each call to one string, so the tests can check the order as well as the calls.
struct Recorder : Script {
  void OnCreate() override { calls += "created "; }
  void OnShow() override { calls += "shown "; }
  void OnStart() override { calls += "started "; }
  void OnHide() override { calls += "hidden "; }

  std::string calls;
};
// Registers the script under the name that a layout's script attribute uses.
const ScriptType<Recorder> kRecorder("Recorder");

// The pointer is taken by value and so lives in the coroutine's frame. The first tick comes before
// the first wait.
Task Count(std::shared_ptr<int> ticks, float period) {
  for (;;) {
    ++*ticks;
    co_await Seconds(period);
  }
}

// Hiding the node ends the task, but only at its next wait: the first step after Show() still
// counts and the second must not.
Task HideItself(Node node, std::shared_ptr<int> steps) {
  co_await Seconds(1);
  node.Hide();
  node.Show();
  ++*steps;
  co_await Seconds(1);
  ++*steps;
}

TaskOf<std::string> Download() {
  const HttpRequest request;
  const HttpReply reply = co_await Fetch(request);
  // The exception passes through ShowDownload, which does not catch it, and ends up among the
  // runtime's faults.
  if (reply.Failed()) throw std::runtime_error(reply.error);
  co_return reply.body;
}

Task ShowDownload(Node text) {
  text.SetText(co_await Download());
}

TEST_F(Scenes, PathsLookThroughUnnamedElements) {
  Load(
      "<node name='A'><row><column><text name='B' text='b'/></column><node name='C'><text name='D'/></node></row></node>");
  EXPECT_EQ(At("A/B").Path(), "A/B");
  // The row and column have no names, so they are left out of paths and of child numbers alike: C
  // is child 1 of A.
  EXPECT_EQ(At("A/B/../C/D").Parent(), At("A").Child(1));
  EXPECT_EQ(At("A").Text(), "b");
  EXPECT_THAT(runtime->TakeFaults(), IsEmpty());

  // A failed lookup gives an empty node and notes a fault instead of throwing. The bad picture and
  // the bad layout path are noted the same way, in order.
  EXPECT_FALSE(At("A/D"));
  At("A").SetPicture("UI/Nothing");
  At("A").Instantiate("../layouts/Row");
  EXPECT_THAT(runtime->TakeFaults(),
              ElementsAre(HasSubstr("A/D"), HasSubstr("UI/Nothing"), HasSubstr("Row")));
}

TEST_F(Scenes, ScriptsHearOfTheirNodeInOrder) {
  Load("<node name='Outer' active='false'><node name='Inner' script='Recorder'/></node>");
  Recorder& script = *At("Outer/Inner").Get<Recorder>();
  // A script under a hidden parent exists but hears nothing yet.
  EXPECT_EQ(script.calls, "");
  At("Outer").Show();
  EXPECT_EQ(script.calls, "created shown ");
  // OnStart waits for the update after the first showing and, like OnCreate, does not come again
  // when the node is shown anew.
  runtime->Update();
  At("Outer").Hide();
  At("Outer").Show();
  runtime->Update();
  EXPECT_EQ(script.calls, "created shown started hidden shown ");
}

// Each prank removes the button, its handlers or the whole scene while the first handler is
// running.
TEST_F(Scenes, AHandlerMayPullTheGroundFromUnderItself) {
  Load("<node name='Box'><button name='Go' hide='..'/></node>");
  const std::function<void(Node)> pranks[] = {
      [](Node button) { button.Parent().Destroy(); },
      [](Node button) { button.ClearClicks(); },
      [this](Node) { runtime->LoadScene("Main"); },
  };
  for (const auto& prank : pranks) {
    runtime->LoadScene("Main");
    runtime->Update();
    const Node button = At("Box/Go");
    std::string heard;
    // A string of 64 characters is too long to be stored inside the object, so reading it after
    // the prank touches memory that must not have been freed with the handler.
    button.OnClick([&, kept = std::string(64, 'k')] {
      prank(button);
      heard += kept.back();
    });
    button.OnClick([&] { heard += '2'; });
    Press("Box/Go");
    // The second handler still runs, even after ClearClicks.
    EXPECT_EQ(heard, "k2");
    EXPECT_FALSE(button.IsShown());
    // A node whose element is gone may still be used, and the call does nothing.
    button.SetText("harmless");
  }
}

TEST_F(Scenes, ATaskRunsInGameTimeUntilItsNodeIsHidden) {
  Load("<node name='Outer'><node name='Inner'/></node>");
  const auto ticks = std::make_shared<int>(0);
  At("Outer/Inner").Start(Count(ticks, 0.2f));
  EXPECT_EQ(*ticks, 1);
  Wait(1);
  // One tick at the start and five in the second that follows make 6. At five times the speed, the
  // next second brings 25 more.
  EXPECT_EQ(*ticks, 6);
  runtime->SetTimeScale(5);
  Wait(1);
  EXPECT_EQ(*ticks, 31);

  At("Outer").Hide();
  EXPECT_EQ(ticks.use_count(), 1) << "its locals are destroyed at once";
  At("Outer/Inner").Start(Count(ticks, 0.2f));
  // A task started on a node that is not shown does not run even its first step.
  EXPECT_EQ(*ticks, 31);
  EXPECT_EQ(runtime->NextWake(), std::nullopt);
}

TEST_F(Scenes, ATaskThatHidesItsNodeEndsAtItsNextWait) {
  Load("<node name='Box'/>");
  const auto steps = std::make_shared<int>(0);
  At("Box").Start(HideItself(At("Box"), steps));
  Wait(5);
  EXPECT_EQ(*steps, 1);
  EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(Scenes, AReplyReachesOnlyALivingTask) {
  Load("<text name='Text'/>");
  for (int i = 0; i < 2; ++i) At("Text").Start(ShowDownload(At("Text")));
  // Requests are kept in the order they were sent and are not removed, so the index is the number
  // of the request.
  platform.waiting[0]({.body = "first"});
  platform.waiting[1]({.error = "no route"});
  EXPECT_THAT(runtime->TakeFaults(), ElementsAre(HasSubstr("no route")));

  At("Text").Start(ShowDownload(At("Text")));
  At("Text").StopTasks();
  platform.waiting[2]({.body = "late"});
  // The late reply finds its task stopped and changes nothing.
  EXPECT_EQ(At("Text").Text(), "first");
}

TEST_F(Scenes, NothingNeedsDrawingUntilSomethingShownChanges) {
  Load("<text name='Shown' text='a'/><text name='Hidden' active='false'/>");
  // Drawing once settles what loading left to draw, so only later changes count.
  runtime->Draw();
  At("Hidden").SetText("b");
  // Setting the text it already has is no change.
  At("Shown").SetText("a");
  runtime->Handle(PointerMove{{5, 5}});
  EXPECT_FALSE(runtime->NeedsDraw());
  At("Shown").SetText("b");
  EXPECT_TRUE(runtime->NeedsDraw());
}

}  // namespace
}  // namespace stillpeak::engine
