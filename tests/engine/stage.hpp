/*
 * The base for the engine tests: a runtime over a scene that the test writes as text, with a
 * simple font and a platform worked by hand. Load writes the theme and the scene to a scratch
 * folder and starts a new runtime on them, so it must come before any other helper. The tests then
 * find nodes by path, press them, move the clock and read back what is drawn. No real time passes
 * and no request leaves the process, so results do not vary from run to run.
 */
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/font_metrics.hpp"
#include "engine/inspection.hpp"
#include "engine/platform.hpp"
#include "engine/runtime.hpp"
#include "engine/utf8.hpp"
#include "support/scratch_folder.hpp"

namespace stillpeak::engine {

// Chinese characters are one size wide and the rest half of that. There is no snowman.
struct BlockFont : FontMetrics {
  // Everything below 0x80 is half a size wide: at size 20 a letter takes 10 units and a Chinese
  // character 20.
  float Advance(char32_t character) const override { return character < 0x80 ? 0.5f : 1; }
  bool HasGlyph(char32_t character) const override { return character != U'☃'; }
};

// A clock, a clipboard and a network that the test works by hand.
struct HandPlatform : Platform {
  double RunTime() const override { return now; }
  std::string Clipboard() const override { return clipboard; }
  // Keeps the handler and drops the request. The test calls the handler to deliver a reply, or
  // leaves it waiting.
  void Send(HttpRequest, std::function<void(HttpReply)> done) override { waiting.push_back(std::move(done)); }

  PlatformKind Kind() const override { return PlatformKind::Linux; }
  std::int64_t LocalTime() const override { return 0; }
  std::uint64_t RandomSeed() override { return 0; }
  // An unexpected use of files or stores throws, so it cannot go unnoticed.
  Files& Disk() override { throw std::logic_error("the engine uses no files"); }
  KeyValueStore& Preferences() override { throw std::logic_error("the engine uses no store"); }
  KeyValueStore& Credentials() override { return Preferences(); }
  void SetClipboard(const std::string&) override {}
  void OpenUrl(const std::string&) override {}
  bool CaptureScreen(const std::string&) override { return false; }
  void ScanMedia(const std::string&) override {}
  std::optional<std::string> SystemProperty(const std::string&) const override { return std::nullopt; }
  void KeepAwake() override {}
  void Quit() override {}

  double now = 0;
  std::string clipboard;
  // Handlers stay here after they are called, so their positions hold for the whole test.
  std::deque<std::function<void(HttpReply)>> waiting;
};

// A runtime over one scene that the test writes out.
class Stage : public testing::Test {
 protected:
  // `body` starts on the second line of the scene's file.
  void Load(const std::string& body) {
    // The old runtime goes first, before the files it was loaded from are written again.
    runtime.reset();
    std::filesystem::create_directories(folder.Path() / "layouts/scenes");
    std::filesystem::create_directories(folder.Path() / "pictures/manifest");
    folder.Write("layouts/theme.xml", R"(<theme>
      <colors panel="#1a232e" red="#ff6b5e"/>
      <style name="button" w="100" h="100"/>
      <style name="wide" w="300"/>
    </theme>)");
    folder.Write("layouts/Row.xml", R"(<text size="20" line="1"/>)");
    folder.Write("layouts/scenes/Main.xml", "<node name='Root' size='20' color='#fff'>\n" + body + "</node>");
    runtime = std::make_unique<Runtime>(platform, font, folder.Path());
    runtime->LoadScene("Main");
    runtime->Update();
  }

  Node At(std::string_view path) const { return runtime->Root().Find(path); }

  // Goes from one wake to the next instead of in fixed steps, so a task waiting 0.2 seconds runs
  // five times in one second, each time at its own moment.
  void Wait(double seconds) {
    const double end = platform.now + seconds;
    // The small allowance lets in a wake that rounding has put just past the end, such as the
    // fifth of five waits of 0.2.
    for (auto wake = runtime->NextWake(); wake && *wake <= end + 1e-9; wake = runtime->NextWake()) {
      // A wake that is already overdue must not turn the clock back.
      platform.now = std::max(platform.now, *wake);
      runtime->Update();
    }
    platform.now = end;
  }

  void PressAt(Vec2 point) {
    runtime->Handle(PointerDown{point});
    runtime->Handle(PointerUp{point});
    runtime->Update();
  }

  // When something is in the way, the test fails here and nothing is pressed.
  void Press(std::string_view path) {
    const Aim aim = AimAt(*runtime, At(path));
    ASSERT_EQ(aim.obstacle, "");
    PressAt(aim.point);
  }

  // Copies the shapes of one kind, in the order they are drawn.
  template <class Shape>
  std::vector<Shape> Drawn() {
    std::vector<Shape> shapes;
    for (const DrawItem& item : runtime->Draw()) {
      if (const auto* shape = std::get_if<Shape>(&item.shape)) shapes.push_back(*shape);
    }
    return shapes;
  }

  std::vector<std::string> DrawnTexts() {
    std::vector<std::string> texts;
    for (const TextShape& shape : Drawn<TextShape>()) texts.push_back(EncodeUtf8(shape.text));
    return texts;
  }

  ScratchFolder folder;
  BlockFont font;
  HandPlatform platform;
  // Declared last and so destroyed first, while the font and the platform it was given still
  // exist.
  std::unique_ptr<Runtime> runtime;
};

}  // namespace stillpeak::engine
