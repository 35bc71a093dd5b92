#include <cmath>

#include "engine/runtime.hpp"
#include "soak/mutator.hpp"
#include "soak/soak.hpp"

namespace stillpeak {
namespace {

constexpr int kTextsPerRound = 100;
constexpr const char* kMarkup[] = {
    "<color=yellow>道友，欢迎来到静峰。</color>\n\n山中无甲子，<size=40>修行<color=#4fb79a>不必急</color></size>。",
    "[10:00:00]<color=#FF4500>Stillpeak 1.0.0</color> 造成 12,345 点伤害（暴击）",
};

using TextFuzz = Soak;

// Each text goes into a dialog that scrolls, a toast and a log row that wrap, a label that shrinks and an
// input.
TEST_F(TextFuzz, AnyMarkupIsLaidOutAndPainted) {
  const ScratchFolder shots;
  Play();
  ForEachRound({.brief = 3, .full = 100}, [&](Random& random) {
    std::string markup;
    for (int i = 0; i < kTextsPerRound; ++i) {
      markup = MutateBytes(i % 10 == 0 ? PickFrom(random, kMarkup) : markup, random);
      Run([&] {
        const Node dialog = ShowTip(markup);
        dialog.Find("Sure").SetText(markup);
        At("CreatRole/InputField").SetText(markup);
        ShowToast(markup);
        Engine().Draw();
        const engine::Vec2 size = dialog.Find("Content").Size();
        EXPECT_TRUE(std::isfinite(size.y) && size.y >= 0 && size.x <= Engine().CanvasSize().x) << markup;
      });
      if (i % 50 == 9) game().Shot(shots.Path() / "shot.png");
      Dismiss();
      Wait(1);
    }
    Tally("mutated rich texts", kTextsPerRound);
  });
}

}  // namespace
}  // namespace stillpeak
