#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

namespace stillpeak::desktop {

// Models stand on y = 0 and face +z, on a stage of this size in their own units.
inline constexpr float kStageWidth = 110;
inline constexpr float kStageHeight = 160;

enum class Finish { Matte, Shiny, Glowing };

struct MeshVertex {
  glm::vec3 position{};
  glm::vec3 normal{};
  glm::vec3 color{};  // sRGB, 0 to 1
};

// Lit from whichever side it is seen, so a cape or a fan needs only one layer.
struct Triangle {
  std::array<MeshVertex, 3> corners;
  Finish finish = Finish::Matte;
};

using Mesh = std::vector<Triangle>;

}  // namespace stillpeak::desktop
