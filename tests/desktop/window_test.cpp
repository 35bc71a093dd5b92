/*
 * Drives the gallery scene in a real window on an X server, with xdotool sending the mouse and the
 * keys. The fixture opens and focuses the window, then waits for it to settle. A test turns a
 * control's path into window pixels, sends events from a shell and steps the window until the
 * scene shows their effect. A check straight after a command would come too early, because the
 * window has not been stepped since.
 */
#include "desktop/window.hpp"

#include <ctime>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "desktop/gallery.hpp"
#include "engine/inspection.hpp"
#include "support/shell_command.hpp"
#include "support/themed_scene.hpp"
#include "support/x_server.hpp"

namespace stillpeak::desktop {
namespace {

constexpr const char* kFindWindow = "search --name '^Gallery$'";

// The gallery in a real window, used through real X events.
class GalleryWindow : public testing::Test {
 protected:
  GalleryWindow() {
    scene.At("Holder").Instantiate("AModel/XiaoYing");
    window.Step(0);
    // No window manager runs here to hand the keyboard to the window.
    Xdotool(fmt::format("{} windowfocus --sync", kFindWindow));
    Rest();
  }
  ~GalleryWindow() override { EXPECT_THAT(scene.runtime.TakeFaults(), testing::IsEmpty()); }

  static void Xdotool(const std::string& commands) {
    ASSERT_EQ(RunInShell("LC_ALL=C.UTF-8 xdotool " + commands).status, 0) << commands;
  }

  // The xdotool commands that move the mouse onto a control.
  std::string MoveTo(const std::string& path, float unitsRight = 0, float unitsDown = 0) {
    // AimAt answers in canvas units while xdotool wants window pixels. With origin (200, 0) and
    // scale 0.5, the canvas point (360, 640) becomes the pixel (380, 320).
    const engine::Vec2 point = engine::AimAt(scene.runtime, scene.At(path)).point;
    const auto [origin, scale] = window.CanvasPlacement();
    return fmt::format("{} mousemove --window %1 {:.0f} {:.0f}", kFindWindow,
                       origin.x + (point.x + unitsRight) * scale, origin.y + (point.y + unitsDown) * scale);
  }

  void Click(const std::string& path) { Xdotool(MoveTo(path) + " click 1"); }

  // Gives up after 20 seconds. The condition is asked once more at the end, so asking it must
  // change nothing.
  bool RunUntil(const std::function<bool()>& done) {
    const double deadline = platform.RunTime() + 20;
    while (!done() && platform.RunTime() < deadline) window.Step(0.05);
    return done();
  }

  // Runs until a whole sleep has passed with nothing to draw.
  void Rest() {
    // Starting from -1 forces a first round. A frame drawn during the 0.2 seconds, or one still
    // owed, causes another.
    for (int frames = -1; frames != window.FramesDrawn() || scene.runtime.NeedsDraw();) {
      frames = window.FramesDrawn();
      const double end = platform.RunTime() + 0.2;
      RunUntil([&] { return platform.RunTime() > end; });
    }
  }

  // Finds a row by its drawn label, such as "[8]", and gives 0 when no such text is drawn.
  float BaselineOfRow(char32_t digit) {
    for (const engine::DrawItem& item : scene.runtime.Draw()) {
      const auto* text = std::get_if<engine::TextShape>(&item.shape);
      if (text && text->text.starts_with(std::u32string{U'[', digit, U']'})) return text->pen.y;
    }
    return 0;
  }

  // The order of these members matters: the X server must be up before the window opens, and the
  // scene and the window are built from the members above them.
  XServer xServer;
  ScratchFolder data;
  SystemPlatform platform{{.dataFolder = data.Path()}};
  ThemedScene scene{platform, kGallery};
  Window window{"Gallery", platform, scene.runtime, scene.font};
};

TEST_F(GalleryWindow, TakesPressesAndTyping) {
  Click("Switch");
  EXPECT_TRUE(RunUntil([&] { return scene.At("Switch").IsOn(); }));
  Xdotool(MoveTo("Slider") + " mousedown 1 " + MoveTo("Slider", 120) + " mouseup 1");
  EXPECT_TRUE(RunUntil([&] { return scene.At("Slider").Value() > 70; }));

  Click("Account");
  ASSERT_TRUE(RunUntil([&] { return scene.runtime.Caret().has_value(); }));
  window.Step(0);
  platform.SetClipboard("云无心");
  // The keys make "cloux", "clou" and then "cloud7". Home and the paste put the clipboard in front
  // of that, and Tab moves on to the password.
  Xdotool("key c l o u x BackSpace d 7 Home ctrl+v Tab s e c r e t");
  // The password is typed last, so once it is complete the account's text is final too.
  EXPECT_TRUE(RunUntil([&] { return scene.At("Password").Text() == "secret"; }));
  EXPECT_EQ(scene.At("Account").Text(), "云无心cloud7");

  // With STILLPEAK_SHOTS set, the picture goes to that folder and outlives the scratch folder.
  const char* shots = std::getenv("STILLPEAK_SHOTS");
  const std::string file = (shots ? shots : data.Path().string()) + "/gallery.png";
  ASSERT_TRUE(platform.CaptureScreen(file));
  EXPECT_THAT(*platform.Disk().Read(file), testing::StartsWith("\x89PNG"));
  EXPECT_THAT(engine::FindBlemishes(scene.runtime), testing::IsEmpty());
}

TEST_F(GalleryWindow, ScrollsByWheelAndByDragging) {
  const float atFirst = BaselineOfRow(U'8');
  const std::string toLog = MoveTo("Primary", -200, -150);
  Xdotool(toLog + " click 5");
  ASSERT_TRUE(RunUntil([&] { return BaselineOfRow(U'8') < atFirst; }));
  // Without this rest, movement left over from the wheel could pass for the drag's.
  Rest();
  const float afterWheel = BaselineOfRow(U'8');
  // The "--" keeps xdotool from reading -20 as an option. The button is not released, so the row
  // has to follow while the drag is still going on.
  Xdotool(toLog + " mousedown 1 mousemove_relative -- 0 -20 mousemove_relative -- 0 -20");
  EXPECT_TRUE(RunUntil([&] { return BaselineOfRow(U'8') < afterWheel; }));
}

TEST_F(GalleryWindow, KeepsItsShapeAndItsAimWhenResized) {
  EXPECT_LT(window.CanvasPlacement().scale * engine::kCanvasHeight, 900) << "it must fit the screen";
  Xdotool(fmt::format("{} windowsize 760 640", kFindWindow));
  ASSERT_TRUE(RunUntil([&] { return window.CanvasPlacement().scale == 0.5f; }));
  // At half scale the canvas, 720 by 1280, takes 360 by 640 pixels. The 400 pixels left over are
  // split into 200 on each side.
  EXPECT_EQ(window.CanvasPlacement().origin, (engine::Vec2{200, 0}));

  bool pressed = false;
  scene.At("Primary").OnClick([&] { pressed = true; });
  Click("Primary");
  EXPECT_TRUE(RunUntil([&] { return pressed; }));
}

TEST_F(GalleryWindow, SleepsWhileNothingChangesAndWakesForAReply) {
  const int frames = window.FramesDrawn();
  // std::clock counts processor time, so a loop that polled instead of sleeping would exceed the
  // one percent below.
  const std::clock_t processorStart = std::clock();
  const double start = platform.RunTime();
  while (platform.RunTime() < start + 2) window.Step(1);
  const double processorSeconds = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
  EXPECT_EQ(window.FramesDrawn(), frames);
  EXPECT_LT(processorSeconds / (platform.RunTime() - start), 0.01);

  // Any reply will do, a failed one included. It has to cut short a sleep of 60 seconds, since the
  // test allows only 30.
  platform.Send({.url = "http://127.0.0.1:1/"}, [&](const engine::HttpReply&) { platform.Quit(); });
  const double sent = platform.RunTime();
  while (!platform.IsQuitting()) window.Step(60);
  EXPECT_LT(platform.RunTime() - sent, 30);
}

}  // namespace
}  // namespace stillpeak::desktop
