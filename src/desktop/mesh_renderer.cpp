/*
 * Draws a mesh as a small picture. One camera is fitted to the picture and the model's height, and
 * it lights and projects each triangle, dropping those that cannot be seen. The shadow is laid
 * down first and the triangles go over it, because the shadow replaces pixels instead of blending
 * with them.
 */
#include "desktop/mesh_renderer.hpp"

#include <cmath>
#include <optional>

#include <glm/gtx/transform.hpp>

#include "desktop/triangle_raster.hpp"

namespace stillpeak::desktop {
namespace {

using glm::vec3;

// The camera, in stage units and degrees.
constexpr float kEyeHeight = 66;
constexpr float kEyeDistance = 520;
constexpr float kPitch = 9;
constexpr float kFloorMargin = 14;  // from the bottom of the picture to the feet
constexpr float kHeadroom = 5;
constexpr float kInkWidth = 0.3f;
constexpr float kInkDepth = 3.2f;  // how far a surface must stand out to be outlined

// A warm key light from the upper left, a cool sky, and moonlight along the edges.
vec3 Lit(vec3 color, vec3 normal, Finish finish) {
  // Takes no light from outside: it only dims from full colour facing the viewer to 0.84 facing
  // away.
  if (finish == Finish::Glowing) return color * (0.92f + 0.08f * normal.z);
  constexpr vec3 kToKey{-0.46f, 0.52f, 0.72f};
  constexpr vec3 kHalfway{-0.25f, 0.28f, 0.927f};
  const float key = glm::smoothstep(-0.25f, 0.95f, glm::dot(normal, kToKey));
  if (finish == Finish::Soft) return color * glm::mix(vec3(0.88f, 0.76f, 0.76f), vec3(1.02f), key);
  const vec3 sky = glm::mix(vec3(0.62f, 0.56f, 0.62f), vec3(0.64f, 0.66f, 0.76f), normal.y * 0.5f + 0.5f);
  // 0 where the surface faces the viewer and 1 where it turns out of sight, so moonlight gathers
  // along the outline.
  const float edge = 1 - std::abs(normal.z);
  const float moon = edge * edge * std::max(0.f, normal.x * 0.8f + normal.y * 0.4f + 0.15f);
  vec3 lit = color * (sky + vec3(0.42f, 0.40f, 0.29f) * key) + vec3(0.20f, 0.28f, 0.36f) * moon;
  if (finish == Finish::Shiny)
    lit += (color + 0.6f) * 0.24f * std::pow(std::max(0.f, glm::dot(normal, kHalfway)), 14.f);
  return lit;
}

class Camera {
 public:
  // The yaw is applied before the pitch, so the tilt stays the same however the model is turned.
  // The tighter of width and height sets the scale: a model 100 high in 220 by 340 pixels gets
  // min(220 / 110, 340 / 119) = 2, and the centre lies 80 * 2 = 160 pixels above the bottom.
  Camera(float yaw, float modelHeight, int width, int height)
      : view_(glm::rotate(glm::radians(kPitch), vec3(1, 0, 0)) *
              glm::rotate(glm::radians(yaw), vec3(0, 1, 0))),
        scale_(std::min(width / kStageWidth, height / (kFloorMargin + modelHeight + kHeadroom))),
        centre_(width / 2.f, height - (kFloorMargin + kEyeHeight) * scale_) {}

  float Scale() const { return scale_; }

  // x and y in pixels; z in units towards the viewer.
  vec3 Project(vec3 position) const {
    const vec3 seen = view_ * (position - vec3(0, kEyeHeight, 0));
    // A point 52 units nearer than the centre is drawn 520 / 468, about 1.11 times as large. The
    // lower bound of 1 keeps a point at or behind the eye from dividing by zero or turning over.
    const float zoom = scale_ * kEyeDistance / std::max(kEyeDistance - seen.z, 1.f);
    return {centre_.x + seen.x * zoom, centre_.y - seen.y * zoom, seen.z};
  }

  // Nothing for a triangle that cannot be seen.
  std::optional<ShadedTriangle> Shade(const Triangle& triangle) const {
    const auto& [a, b, c] = triangle.corners;
    const vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    const vec3 toEye = vec3(0, 0, kEyeDistance) - view_ * (a.position - vec3(0, kEyeHeight, 0));
    // The corner normals tell which side is the outside. Reversed winding flips both signs and
    // leaves the answer alone, so mirrored triangles need no special care.
    const bool fromBehind =
        (glm::dot(view_ * face, toEye) < 0) != (glm::dot(face, a.normal + b.normal + c.normal) < 0);
    if (fromBehind && triangle.onSolid) return std::nullopt;
    ShadedTriangle shaded;
    for (int i = 0; i < 3; ++i) {
      const MeshVertex& corner = triangle.corners[i];
      const vec3 normal = view_ * (fromBehind ? -corner.normal : corner.normal);
      // Highlights and moonlight can carry a colour beyond 1, hence the clamp.
      shaded[i] = {Project(corner.position),
                   glm::clamp(Lit(corner.color, normal, triangle.finish), 0.f, 1.f)};
    }
    return shaded;
  }

 private:
  glm::mat3 view_;
  float scale_;
  glm::vec2 centre_;
};

float Height(const Mesh& mesh) {
  // Starting at the floor keeps the height from going negative, so the camera never divides by
  // less than margin and headroom.
  float top = 0;
  for (const Triangle& triangle : mesh) {
    for (const MeshVertex& corner : triangle.corners) top = std::max(top, corner.position.y);
  }
  return top;
}

void DrawShadow(Bitmap& picture, const Camera& camera) {
  const vec3 feet = camera.Project({0, 0, 0});
  const glm::vec2 radii = glm::vec2(38, 9) * camera.Scale();
  const PixelRect around{int(feet.x - radii.x), int(feet.y - radii.y), int(feet.x + radii.x),
                         int(feet.y + radii.y)};
  const PixelRect area = around.Intersect(picture.Area());
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const float distance = glm::length((glm::vec2(x, y) - glm::vec2(feet)) / radii);
      // Black with an alpha of 120 out to 0.35 of the radii, fading to nothing at the rim and in
      // the rectangle's corners.
      picture.Row(y)[x] = static_cast<Pixel>(120 * (1 - glm::smoothstep(0.35f, 1.f, distance))) << 24;
    }
  }
}

}  // namespace

Bitmap RenderMesh(const Mesh& mesh, float yaw, int width, int height) {
  Bitmap picture(width, height);
  if (mesh.empty() || picture.Area().Empty()) return picture;
  const Camera camera(yaw, Height(mesh), width, height);
  std::vector<ShadedTriangle> triangles;
  triangles.reserve(mesh.size());
  for (const Triangle& triangle : mesh) {
    if (const auto shaded = camera.Shade(triangle)) triangles.push_back(*shaded);
  }

  DrawShadow(picture, camera);
  // The ink width is in pixels and grows with the picture; the depth stays in stage units, as the
  // projected z does.
  DrawTriangles(picture, triangles, {kInkWidth * camera.Scale(), kInkDepth});
  return picture;
}

}  // namespace stillpeak::desktop
