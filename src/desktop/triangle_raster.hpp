#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "desktop/bitmap.hpp"

namespace stillpeak::desktop {

struct ShadedVertex {
  glm::vec3 place{};  // x and y in pixels; a greater z is nearer
  glm::vec3 color{};  // 0 to 1
};
using ShadedTriangle = std::array<ShadedVertex, 3>;

// A dark line, `width` pixels wide, around whatever stands out by more than `depth` from what is behind it.
struct InkLine {
  float width = 1;
  float depth = 1;
};

// Draws over the picture with a depth buffer and four samples to a pixel.
void DrawTriangles(Bitmap& picture, const std::vector<ShadedTriangle>& triangles, InkLine ink);

}  // namespace stillpeak::desktop
