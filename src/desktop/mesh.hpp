#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

namespace stillpeak::desktop {

// Models stand on y = 0 and face +z, and turn within a circle this many of their own units across.
inline constexpr float kStageWidth = 110;

enum class Finish { Matte, Soft, Shiny, Glowing };

struct MeshVertex {
  glm::vec3 position{};
  glm::vec3 normal{};
  glm::vec3 color{};  // sRGB, 0 to 1
};

// Lit from whichever side it is seen, so a cape or a fan needs only one layer.
struct Triangle {
  std::array<MeshVertex, 3> corners;
  Finish finish = Finish::Matte;
  bool onSolid = false;  // part of a closed surface, so its back is never seen
};

using Mesh = std::vector<Triangle>;

}  // namespace stillpeak::desktop
