/*
 * Checks painting at the level of pixels, from whole scenes down to boxes, pictures and glyphs.
 * The Painting fixture sets up the gallery screen; runtime.Draw lists its shapes, and
 * Painter.Paint updates its frame and returns the areas that changed. Because a Painter remembers
 * its last frame, a new one serves as the reference for what a full repaint would give. The
 * remaining cases test RasteriseSvg, PaintBox, PictureCache and Font without a scene.
 */
#include "desktop/painter.hpp"

#include <gmock/gmock.h>

#include "desktop/gallery.hpp"
#include "desktop/rounded_box.hpp"
#include "desktop/virtual_platform.hpp"
#include "support/themed_scene.hpp"

namespace stillpeak::desktop {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Pixels hold alpha in the top byte, then red, green and blue.
constexpr Pixel kRed = 0xffff0000;
constexpr Pixel kBlue = 0xff0000ff;

class Painting : public testing::Test {
 protected:
  // The order of these members matters: the platform needs the folder's path, the scene needs the
  // platform, and runtime refers into the scene.
  ScratchFolder data;
  VirtualPlatform platform{{.dataFolder = data.Path()}, 0, 1};
  ThemedScene scene{platform, kGallery};
  engine::Runtime& runtime = scene.runtime;
};

TEST_F(Painting, RepaintingWhatChangedGivesTheSamePixelsAsPaintingAfresh) {
  const engine::Node model = scene.At("Holder").Instantiate("Pet/Prefab/Long1");
  // Each change can be switched on and off. They pile up during the first pass and are taken back
  // one by one in the second, so repainting is tested on many mixed states.
  const std::function<void(bool)> changes[] = {
      [&](bool on) { scene.At("Health").SetFill(on ? 0.1f : 0.9f); },
      [&](bool on) { scene.At("Account").SetText(on ? "jÅgy云" : ""); },
      [&](bool on) { scene.At("Dialog").SetActive(on); },
      [&](bool on) { scene.At("Switch").SetOn(on); },
      [&](bool on) {
        // 33.3 units are not a whole number of pixels at either scale: 20.979 at 0.63 and 49.95 at
        // 1.5.
        scene.At("Icon").SetPosition({on ? 33.3f : 0, 0});
      },
      [&](bool on) { model.SetYaw(on ? 40 : 0); },
      [&](bool on) { on ? scene.At("Log").ScrollToEnd() : scene.At("Log").ScrollToTop(); },
  };
  for (const float scale : {0.63f, 1.5f}) {
    Painter painter(runtime, scene.font);
    painter.Paint(runtime.Draw(), scale);
    for (const bool on : {true, false}) {
      for (const auto& change : changes) {
        change(on);
        // A change that reports no area would leave the window showing old pixels.
        EXPECT_THAT(painter.Paint(runtime.Draw(), scale), testing::Not(IsEmpty()));
        // This painter has no earlier frame, so it has to draw everything.
        Painter fresh(runtime, scene.font);
        fresh.Paint(runtime.Draw(), scale);
        ASSERT_TRUE(painter.Frame() == fresh.Frame()) << "change " << &change - changes << " at " << scale;
      }
    }
  }
  // A picture or model that could not be drawn would look the same in both frames and pass the
  // comparison, but it would leave a fault here.
  EXPECT_THAT(runtime.TakeFaults(), IsEmpty());
}

TEST_F(Painting, ASmallChangeRepaintsASmallArea) {
  Painter painter(runtime, scene.font);
  painter.Paint(runtime.Draw(), 1);
  // Drawing the same scene again must report nothing, or the count of areas below would prove
  // little.
  EXPECT_THAT(painter.Paint(runtime.Draw(), 1), IsEmpty());

  scene.At("Health").SetFill(0.5f);
  scene.At("Primary").SetText("挑战");
  const std::vector<PixelRect> changed = painter.Paint(runtime.Draw(), 1);
  // The two controls lie far apart, and their areas must stay separate instead of merging into one
  // large rectangle.
  ASSERT_EQ(changed.size(), 2u);
  for (const PixelRect& area : changed) EXPECT_LT(area.Width() * area.Height(), 220 * 60);
}

TEST_F(Painting, WhatCannotBeDrawnIsAFault) {
  const engine::Rect place{0, 0, 50, 50};
  // The shapes are passed directly, without a scene. Paint must not throw for them but record a
  // fault for each, in drawing order.
  Painter(runtime, scene.font)
      .Paint({{place, engine::PictureShape{place, "UI/Nothing"}},
              {place, engine::ModelShape{place, "AModel/Nobody"}}},
             1);
  EXPECT_THAT(runtime.TakeFaults(), testing::ElementsAre(HasSubstr("UI/Nothing"), HasSubstr("Nobody")));
}

TEST(Boxes, HaveSharpSidesAndSoftCorners) {
  Bitmap bitmap(40, 40);
  // Row 20 runs through the straight side: column 3 is outside, 4 and 5 are the red border of
  // width 2, and 6 is the fill.
  PaintBox(bitmap, {{4, 4, 36, 36}, 10, kBlue, kBlue, kRed, 2}, bitmap.Area());
  EXPECT_THAT(std::vector(bitmap.Row(20) + 3, bitmap.Row(20) + 7),
              testing::ElementsAre(0, kRed, kRed, kBlue));
  EXPECT_EQ(bitmap.Row(4)[4], 0u);
  // The corner's circle has its centre at 14, 14 and radius 10. The middle of this pixel, 11.5,
  // 4.5, is about 9.8 away, so the edge crosses it and it is only partly covered.
  EXPECT_THAT(bitmap.Row(4)[11] >> 24, testing::AllOf(testing::Gt(0u), testing::Lt(255u)));
}

TEST(Svg, IsFittedIntoItsFrame) {
  const std::string svg = R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#00f"/>
                             <rect width="10" height="2" fill="#f00"/></svg>)";
  const auto topLeftAndMiddle = [&](engine::PictureFit fit) {
    const Bitmap bitmap = RasteriseSvg(svg, 80, 20, fit);
    EXPECT_EQ(bitmap.Area(), (PixelRect{0, 0, 80, 20}));
    return std::pair(bitmap.Row(1)[1], bitmap.Row(1)[40]);
  };
  // Contain gives a 20 by 20 picture in the middle, from column 30 to 50, so the corner stays
  // empty.
  EXPECT_EQ(topLeftAndMiddle(engine::PictureFit::Contain), std::pair(Pixel{0}, kRed));
  // Cover scales to 80 by 80 and shows rows 30 to 50, while the red stripe ends at row 16. Stretch
  // below keeps the stripe in its top 4 rows.
  EXPECT_EQ(topLeftAndMiddle(engine::PictureFit::Cover), std::pair(kBlue, kBlue));
  EXPECT_EQ(topLeftAndMiddle(engine::PictureFit::Stretch), std::pair(kRed, kRed));
  const Bitmap tall = RasteriseSvg(svg, 20, 80, engine::PictureFit::Contain);
  // Here the picture takes rows 30 to 50, so row 29 is the last empty one above it.
  EXPECT_EQ(std::pair(tall.Row(29)[9], tall.Row(30)[9]), std::pair(Pixel{0}, kRed));
}

TEST(PictureCache, DropsWhatWasUsedLongestAgo) {
  // Room for two pictures. The second "a" makes "b" the one unused longest, so "c" pushes out "b",
  // which must be made again at the end. Dropping by age alone would give "abcab".
  PictureCache cache(2 * Bitmap(8, 8).Bytes());
  std::string made;
  for (const char* key : {"a", "b", "a", "c", "a", "b"}) {
    cache.Get(key, [&] {
      made += key;
      return Bitmap(8, 8);
    });
  }
  EXPECT_EQ(made, "abcb");
}

TEST(Font, FallsBackForWhatItLacksAndNamesAMissingFile) {
  Font font;
  EXPECT_FLOAT_EQ(font.Advance(U'峰'), 1);
  EXPECT_TRUE(font.HasGlyph(U'ա')) << "the second face has Armenian";
  const char32_t unassigned = 0x10fffd;
  EXPECT_FALSE(font.HasGlyph(unassigned));
  const Mask mark = font.Glyph(unassigned, 20, Font::Part::Ink);
  // A character that no face can draw appears as the hollow square, so it leaves a visible mark.
  EXPECT_EQ(mark.coverage, font.Glyph(U'□', 20, Font::Part::Ink).coverage);
  EXPECT_THAT([] { Font("/no/such.ttf"); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("/no/such.ttf")));
}

}  // namespace
}  // namespace stillpeak::desktop
