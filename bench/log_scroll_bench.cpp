// Times whole frames of the software painter at 720 × 1280: layout, display list and pixels.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "desktop/painter.hpp"
#include "desktop/virtual_platform.hpp"
#include "support/themed_scene.hpp"

namespace stillpeak {
namespace {

// Screen holds a themed scene with a log of 100 filled rows and an empty holder for a model. Each
// benchmark changes one thing, by a wheel turn, a new log line or a turned model, and then calls
// Frame, which updates the runtime and paints its display list.
constexpr int kRows = 100;
// The repeat count must equal kRows, because AddARow picks its row with `lines % kRows`.
constexpr const char* kLayout = R"(
<node name="Root" fill="ground" size="24" color="text" pad="16">
  <scroll name="Log" style="card"><repeat count="100" as="i"><text name="Row{i}"/></repeat></scroll>
  <node name="Holder" w="440" h="600"/>
</node>)";

struct Screen {
  Screen() {
    for (const engine::Node& row : rows) row.SetText(NextLine());
    // The first frame paints the whole scene, so it is done here, before the timing starts.
    Frame();
  }

  std::string NextLine() {
    ++lines;
    return fmt::format("[{}]你使用<color=orange>破空剑法</color>对赤焰狼造成了<color=red>{}</color>点伤害",
                       lines, lines * 37 % 9000);
  }

  void Frame() {
    scene.runtime.Update();
    // Stops a benchmark that would otherwise time frames in which nothing was painted.
    if (painter.Paint(scene.runtime.Draw(), 1).empty()) throw std::logic_error("the frame changed nothing");
  }

  // The order of these members matters: each of platform, scene, painter and rows is built from
  // members above it.
  ScratchFolder data;
  desktop::VirtualPlatform platform{{.dataFolder = data.Path()}, 0, 1};
  ThemedScene scene{platform, kLayout};
  desktop::Painter painter{scene.runtime, scene.font};
  std::vector<engine::Node> rows = scene.At("Log/Viewport/Content").Children();
  int lines = 0;
};

void ScrollTheLog(benchmark::State& state) {
  constexpr int kFramesEachWay = 10;
  Screen screen;
  int frame = 0;
  for (auto _ : state) {
    // Frames 0 to 9 turn by -0.5 and frames 10 to 19 by 0.5. Going one way only, the log would
    // reach its end and Frame would throw.
    const float notches = frame++ / kFramesEachWay % 2 ? 0.5f : -0.5f;
    screen.scene.runtime.Handle(engine::WheelTurn{{60, 60}, notches});
    screen.Frame();
  }
  state.SetLabel("goal: under 8 ms");
}

void AddARow(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) {
    // The constructor has written 100 lines, so the first pass takes row 0 and the next row 1.
    // `rows` keeps its first order although the nodes are moved, so the index goes on finding the
    // oldest line.
    const engine::Node oldest = screen.rows[screen.lines % kRows];
    oldest.SetText(screen.NextLine());
    oldest.MoveToFront();
    oldest.ScrollToEnd();
    screen.Frame();
  }
  state.SetLabel("goal: under 8 ms");
}

void TurnAModel(benchmark::State& state) {
  Screen screen;
  const engine::Node model = screen.scene.At("Holder").Instantiate("AModel/XiaoYing");
  for (auto _ : state) {
    model.SetYaw(model.Yaw() + 1);
    screen.Frame();
  }
  state.SetLabel("goal: under 16 ms");
}

BENCHMARK(ScrollTheLog)->Unit(benchmark::kMillisecond);
BENCHMARK(AddARow)->Unit(benchmark::kMillisecond);
BENCHMARK(TurnAModel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stillpeak

BENCHMARK_MAIN();
