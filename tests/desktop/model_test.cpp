/*
 * Reads model files and renders them to check what can be seen in the pixels. The first case goes
 * through the models in the resource folder and turns each one; the others write small models into
 * a scratch folder, where shared parts lie in a subfolder called parts. Faults in a file must
 * surface as exceptions whose message leads to the offending line.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/resource_folder.hpp"
#include "desktop/mesh_renderer.hpp"
#include "desktop/model_file.hpp"
#include "support/scratch_folder.hpp"

namespace stillpeak::desktop {
namespace {

// Gives the smallest rectangle around the fully opaque pixels; softer edge pixels are left out.
// The area starts inside out, so the first pixel found sets all its edges, and a picture without
// one returns it in that state.
PixelRect Silhouette(const Bitmap& picture) {
  PixelRect area{picture.Width(), picture.Height(), 0, 0};
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.Row(y)[x] >> 24 == 255) area = area.Union({x, y, x + 1, y + 1});
    }
  }
  return area;
}

TEST(Models, EveryOneStaysWholeInItsPictureAsItTurns) {
  for (const auto& [folder, count] : {std::pair{"AModel", 10u}, {"Pet/Prefab", 15u}}) {
    std::set<std::string> looks;
    for (const auto& file : std::filesystem::directory_iterator(ResourceFolder() / "models" / folder)) {
      const Mesh mesh = ReadModel(file.path());
      for (int yaw = 0; yaw < 360; yaw += 30) {
        const Bitmap picture = RenderMesh(mesh, yaw, 220, 300);
        const PixelRect silhouette = Silhouette(picture);
        // Shrinking the picture by one pixel on each side means a silhouette that touches the
        // border fails, as it may have been cut off.
        EXPECT_TRUE(picture.Area().Grown(-1).Contains(silhouette)) << file << " at " << yaw;
        EXPECT_GT(silhouette.Height(), picture.Height() / 2) << file;
      }
      looks.insert(RenderMesh(mesh, 0, 44, 60).Png());
    }
    // Equal pictures collapse in the set, so the count fails both when two models look alike and
    // when a file is added or removed without changing the number above.
    EXPECT_EQ(looks.size(), count) << folder;
  }
}

TEST(Models, TheNearerShapeHidesTheFartherFromEitherSide) {
  const ScratchFolder folder;
  std::filesystem::create_directory(folder.Path() / "parts");
  folder.Write("parts/bead.model", "colours bead=#0000ff\nball bead 14 glow at 0 66 0");
  // The first bead is recoloured red and the second keeps the part's own blue, which also shows
  // that the change does not leak from one use to the next.
  const Mesh mesh =
      ReadModel(folder.Write("two.model", "use bead bead=#ff0000 at 0 0 15\nuse bead at 0 0 -15"));
  // Looks at the centre of the picture. The mask keeps only the top bit of each colour channel, so
  // shading does not matter.
  const auto middle = [&](float yaw) { return RenderMesh(mesh, yaw, 110, 160).Row(80)[55] & 0x808080; };
  EXPECT_EQ(middle(0), 0x800000u);
  EXPECT_EQ(middle(180), 0x000080u);
}

TEST(Models, AFaultNamesItsFileAndLine) {
  const ScratchFolder folder;
  std::filesystem::create_directory(folder.Path() / "parts");
  // The part uses itself, so reading it must stop at a depth limit instead of recursing without
  // end.
  folder.Write("parts/loop.model", "use loop");
  const std::pair<const char*, const char*> cases[] = {
      {"# fine\ncube #fff 1", "bad.model:2: unknown shape \"cube\""},
      {"ball rose 1", "bad.model:1: unknown colour \"rose\""},
      {"tube #fff 0 0 0 1, 0 1", "bad.model:1: two or more points of 4 numbers"},
      {"ball #fff 1 at 1 2", "bad.model:1: one or three numbers"},
      {"ball #fff 1 wobble", "bad.model:1: unexpected word \"wobble\""},
      {"group\nball #fff 1", "bad.model:2: a group lacks"},
      {"use nothing", "bad.model:1: there is no part \"nothing\""},
      {"use loop", "nest too deeply"},
  };
  for (const auto& [text, message] : cases) {
    const auto file = folder.Write("bad.model", text);
    EXPECT_THAT([&] { ReadModel(file); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace stillpeak::desktop
