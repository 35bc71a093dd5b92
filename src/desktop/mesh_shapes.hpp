#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "desktop/mesh.hpp"

// The few shapes that models are built from; docs/models.md shows their text form.
namespace stillpeak::desktop {

struct ShapeStyle {
  glm::vec3 firstColor{};
  glm::vec3 lastColor{};
  int sides = 12;
  glm::vec2 arc{0, 360};            // degrees around the axis, from the front
  float smoothness = 0.6f;          // 0 shows every facet, 1 none
  float thinness = 1;               // a tube's depth as a share of its width
  float pleat = 0;                  // the share by which every second edge is drawn in
  std::optional<glm::vec3> stripe;  // every second side
  std::optional<glm::vec3> belly;   // the sides that start at the front
  std::optional<glm::vec3> crest;   // fins along the back of a tube
};

// Turns a profile of (radius, y) points about the y axis.
Mesh MakeLathe(const std::vector<glm::vec2>& profile, const ShapeStyle& style);
Mesh MakeBall(glm::vec3 radii, const ShapeStyle& style);
// Follows a smooth curve through (x, y, z, radius) points.
Mesh MakeTube(const std::vector<glm::vec4>& points, const ShapeStyle& style);
// An outline in the x-y plane, around its first point, where it is `thickness` thick.
Mesh MakePlate(float thickness, const std::vector<glm::vec2>& points, const ShapeStyle& style);

}  // namespace stillpeak::desktop
