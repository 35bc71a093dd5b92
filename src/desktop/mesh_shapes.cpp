/*
 * Builds triangle meshes from a few numbers. Lathes, balls and tubes are first laid out as a run
 * of elliptical cross-sections, which one skin then joins with two triangles per side; a plate is
 * a fan of triangles around its first point. All of them add their triangles through AddFace,
 * which settles the normals and drops triangles without area, so rings that shrink to a point need
 * no special case.
 */
#include "desktop/mesh_shapes.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtx/spline.hpp>
#include <glm/trigonometric.hpp>

namespace stillpeak::desktop {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr int kStepsPerSpan = 4;
constexpr float kTiny = 1e-6f;

// A cross-section: the ellipse of centre + front × cos + side × sin.
struct Ring {
  vec3 centre;
  // The length of front and side is the radius in that direction; with both zero the ring is a
  // point.
  vec3 front;
  vec3 side;
};

vec3 Unit(vec3 vector, vec3 otherwise = {0, 0, 1}) {
  return glm::length(vector) > kTiny ? glm::normalize(vector) : otherwise;
}

vec3 AreaNormal(vec3 a, vec3 b, vec3 c) {
  return glm::cross(b - a, c - a);
}

// Corners keep `smoothness` of their own normals and take the rest from the face.
void AddFace(Mesh& mesh, std::array<MeshVertex, 3> corners, float smoothness) {
  const vec3 face = AreaNormal(corners[0].position, corners[1].position, corners[2].position);
  // The length is twice the triangle's area. Where a ring is a point, one of the two triangles on
  // each side collapses and ends here.
  if (glm::length(face) < kTiny) return;
  for (MeshVertex& corner : corners)
    corner.normal = Unit(glm::mix(Unit(face), Unit(corner.normal), smoothness));
  mesh.push_back({corners});
}

bool GoesAllRound(const ShapeStyle& style) {
  return style.arc.y - style.arc.x >= 360;
}

// The column may be a fraction: half a step on gives the middle of a side.
float AngleAt(float column, const ShapeStyle& style) {
  return glm::radians(glm::mix(style.arc.x, style.arc.y, column / style.sides));
}

std::vector<MeshVertex> RingVertices(const std::vector<Ring>& rings, int columns, const ShapeStyle& style) {
  std::vector<float> along{0};
  for (std::size_t i = 1; i < rings.size(); ++i) {
    // Colours blend by distance between centres, not by ring number. The tiny addition keeps the
    // total above zero when all centres coincide, as in a flat disc.
    along.push_back(along.back() + glm::distance(rings[i - 1].centre, rings[i].centre) + kTiny);
  }
  std::vector<MeshVertex> vertices;
  for (std::size_t i = 0; i < rings.size(); ++i) {
    const vec3 color = glm::mix(style.firstColor, style.lastColor, along[i] / along.back());
    for (int column = 0; column < columns; ++column) {
      const float angle = AngleAt(column, style);
      const vec3 out = rings[i].front * std::cos(angle) + rings[i].side * std::sin(angle);
      // With a pleat of 0.2, odd columns stand at 0.8 of the radius and even ones at the full
      // radius.
      vertices.push_back({rings[i].centre + out * (column % 2 ? 1 - style.pleat : 1), {}, color});
    }
  }
  return vertices;
}

std::optional<vec3> SideColor(int side, const ShapeStyle& style) {
  // The belly wins over the stripe. It takes sides whose middle is within 60 degrees of the front:
  // of 12 sides all round, those centred on 15, 45, 315 and 345 degrees.
  if (style.belly && std::cos(AngleAt(side + 0.5f, style)) > 0.5f) return style.belly;
  return side % 2 ? style.stripe : std::nullopt;
}

// Stretches a skin over a run of cross-sections.
Mesh Skin(const std::vector<Ring>& rings, const ShapeStyle& style) {
  // A full circle shares its first column with its last side, while an open arc needs one more
  // column to end on. The wrap below therefore only happens on a full circle: with 12 columns,
  // side 11 of row 0 joins 11 and 0 to 23 and 12.
  const int columns = GoesAllRound(style) ? style.sides : style.sides + 1;
  std::vector<MeshVertex> vertices = RingVertices(rings, columns, style);
  std::vector<std::array<int, 3>> faces;
  for (int row = 0; row + 1 < std::ssize(rings); ++row) {
    for (int side = 0; side < style.sides; ++side) {
      const int here = row * columns + side;
      const int next = row * columns + (side + 1) % columns;
      faces.push_back({here, next, next + columns});
      faces.push_back({here, next + columns, here + columns});
    }
  }
  for (const auto& [a, b, c] : faces) {
    // Left at full length, so that larger faces weigh more in the normal of a shared corner.
    const vec3 normal = AreaNormal(vertices[a].position, vertices[b].position, vertices[c].position);
    for (const int corner : {a, b, c}) vertices[corner].normal += normal;
  }
  Mesh mesh;
  for (const auto& [a, b, c] : faces) {
    // Copies, so that a side's colour does not spill into its neighbours through shared vertices.
    std::array corners{vertices[a], vertices[b], vertices[c]};
    if (const auto color = SideColor(a % columns, style)) {
      for (MeshVertex& corner : corners) corner.color = *color;
    }
    AddFace(mesh, corners, style.smoothness);
  }
  return mesh;
}

// For rings that start and end in a point.
Mesh SolidSkin(const std::vector<Ring>& rings, const ShapeStyle& style) {
  Mesh mesh = Skin(rings, style);
  // An open arc shows its inside, so its backs must still be drawn.
  for (Triangle& triangle : mesh) triangle.onSolid = GoesAllRound(style);
  return mesh;
}

// The radius is smoothed along with the position. The end points stand in for the neighbours they
// lack. Three points give two spans of four steps and the last point, nine in all; two points stay
// a straight line.
std::vector<vec4> Curve(const std::vector<vec4>& points) {
  if (points.size() == 2) return points;
  const auto at = [&](int i) { return points[std::clamp<int>(i, 0, points.size() - 1)]; };
  std::vector<vec4> curve;
  for (int span = 0; span + 1 < std::ssize(points); ++span) {
    for (int step = 0; step < kStepsPerSpan; ++step) {
      const float share = static_cast<float>(step) / kStepsPerSpan;
      curve.push_back(glm::catmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), share));
    }
  }
  curve.push_back(points.back());
  return curve;
}

void AddCrest(Mesh& mesh, const std::vector<Ring>& rings, vec3 color) {
  // Skips the closing points at both ends. A curve of nine points has eleven rings, which gives
  // fins from rings 1, 3, 5 and 7; a straight tube of two points gets none.
  for (std::size_t i = 1; i + 3 < rings.size(); i += 2) {
    const Ring& from = rings[i];
    const Ring& to = rings[i + 2];
    const MeshVertex tip{to.centre - to.front * 1.9f, {}, glm::mix(color, vec3(1), 0.3f)};
    const MeshVertex start{from.centre - from.front * 0.9f, {}, color};
    for (const float side : {-0.35f, 0.35f}) {
      // The start and both feet lie just inside the skin, so no gap shows under the fin.
      const MeshVertex foot{to.centre - to.front * 0.8f + to.side * side, {}, color};
      AddFace(mesh, {start, foot, tip}, 0);
    }
  }
}

}  // namespace

Mesh MakeLathe(const std::vector<vec2>& profile, const ShapeStyle& style) {
  std::vector<Ring> rings;
  // Nothing closes the ends, so a profile stays open unless it begins and ends at radius 0.
  for (const vec2& point : profile) rings.push_back({{0, point.y, 0}, {0, 0, point.x}, {point.x, 0, 0}});
  return Skin(rings, style);
}

Mesh MakeBall(vec3 radii, const ShapeStyle& style) {
  // 12 sides give 8 bands of 22.5 degrees. At least two are needed, or there would be no ring
  // between the poles.
  const int bands = std::max(2, style.sides * 2 / 3);
  std::vector<Ring> rings;
  for (int band = 0; band <= bands; ++band) {
    const float angle = glm::radians(180.f * band / bands);
    const vec3 across = radii * std::sin(angle);
    rings.push_back({{0, -radii.y * std::cos(angle), 0}, {0, 0, across.z}, {across.x, 0, 0}});
  }
  return SolidSkin(rings, style);
}

Mesh MakeTube(const std::vector<vec4>& points, const ShapeStyle& style) {
  const std::vector<vec4> curve = Curve(points);
  std::vector<Ring> rings;
  // A tube that sets out along z leaves nothing of this front, and takes y instead.
  vec3 front{0, 0, 1};
  for (std::size_t i = 0; i < curve.size(); ++i) {
    const vec3 centre = curve[i];
    // The smoothed curve can swing below zero between points of very different radius.
    const float radius = std::max(curve[i].w, 0.f);
    const vec3 heading = Unit(vec3(curve[std::min(i + 1, curve.size() - 1)] - curve[i ? i - 1 : 0]));
    // Carrying the front from ring to ring keeps the tube from twisting.
    front = Unit(front - heading * glm::dot(front, heading), {0, 1, 0});
    // The ends close in a point that stands out by half the tube's depth.
    const vec3 cap = heading * radius * style.thinness * 0.5f;
    if (i == 0) rings.push_back({centre - cap, {}, {}});
    rings.push_back({centre, front * radius * style.thinness, glm::cross(heading, front) * radius});
    if (i + 1 == curve.size()) rings.push_back({centre + cap, {}, {}});
  }
  Mesh mesh = SolidSkin(rings, style);
  if (style.crest) AddCrest(mesh, rings, *style.crest);
  return mesh;
}

Mesh MakePlate(float thickness, const std::vector<vec2>& points, const ShapeStyle& style) {
  Mesh mesh;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const vec3 rim = i % 2 == 0 && style.stripe ? *style.stripe : style.lastColor;
    const MeshVertex from{{points[i], 0}, {}, rim};
    // The last rim point joins up with point 1, since point 0 is the middle. The rim lies at z = 0
    // on both faces, so the plate thins out from its middle to a sharp edge.
    const MeshVertex to{{points[i + 1 < points.size() ? i + 1 : 1], 0}, {}, rim};
    for (const float z : {thickness / 2, -thickness / 2}) {
      AddFace(mesh, {MeshVertex{{points[0], z}, {}, style.firstColor}, from, to}, 0);
    }
  }
  return mesh;
}

}  // namespace stillpeak::desktop
