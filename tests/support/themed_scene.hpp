#pragma once

#include <string_view>

#include "core/resource_folder.hpp"
#include "desktop/font.hpp"
#include "engine/runtime.hpp"
#include "support/scratch_folder.hpp"

namespace stillpeak {

// A running scene from a layout given as text, with the game's own font, theme, pictures and models.
class ThemedScene {
 public:
  ThemedScene(engine::Platform& platform, std::string_view layout) : runtime(platform, font, Gather(layout)) {
    runtime.LoadScene("Test");
    runtime.Update();
  }

  engine::Node At(std::string_view path) const { return runtime.Root().Find(path); }

 private:
  std::string Gather(std::string_view layout) const {
    std::filesystem::create_directories(resources_.Path() / "layouts/scenes");
    for (const char* shared : {"layouts/theme.xml", "pictures", "models"}) {
      std::filesystem::create_symlink(ResourceFolder() / shared, resources_.Path() / shared);
    }
    resources_.Write("layouts/scenes/Test.xml", layout);
    return resources_.Path();
  }

  ScratchFolder resources_;

 public:
  desktop::Font font;
  engine::Runtime runtime;
};

}  // namespace stillpeak
