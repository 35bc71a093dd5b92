/*
 * Paints bordered boxes with a vertical gradient and rounded corners, and rounds the corners of
 * finished pictures. PaintBox goes row by row: it fills the middle with one colour and blends the
 * two ends pixel by pixel, weighing fill and border by how deep the pixel lies inside the edge.
 */
#include "desktop/rounded_box.hpp"

#include <cmath>

namespace stillpeak::desktop {
namespace {

// The share, 0 to 255, of a pixel whose centre lies `depth` pixels inside an edge.
std::uint32_t Coverage(float depth) {
  // A centre right on the edge gives 0.5 * 255 + 0.5, cut to 128; half a pixel further in gives
  // 255, and half a pixel out gives 0.
  return static_cast<std::uint32_t>(std::clamp(depth + 0.5f, 0.f, 1.f) * 255 + 0.5f);
}

// The gradient is sampled at the middle of the row: row 0 of 10 takes 12 parts of the bottom
// colour and 243 of the top. The two shares add up to 255.
Pixel FillAt(const RoundedBox& box, int y) {
  if (box.top == box.bottom) return box.top;
  const auto share = static_cast<std::uint32_t>((y - box.area.top + 0.5f) / box.area.Height() * 255);
  return Faded(box.top, 255 - share) + Faded(box.bottom, share);
}

// `inX` and `inY` count the pixels from the nearest sides.
Pixel CornerPixel(int inX, int inY, float radius, int borderWidth, Pixel fill, Pixel rim) {
  const float x = inX + 0.5f;
  const float y = inY + 0.5f;
  // Within a corner's square the depth is measured from the arc, elsewhere from the nearest side.
  // With radius 4 the outermost pixel is 4.95 from the arc's centre, so its depth is -0.95 and it
  // stays unpainted.
  const float depth = x < radius && y < radius ? radius - std::hypot(radius - x, radius - y) : std::min(x, y);
  // The rim gets what the fill leaves of the pixel's coverage. The border width must not be
  // negative, or this unsigned difference would wrap.
  const std::uint32_t inner = Coverage(depth - borderWidth);
  return Faded(fill, inner) + Faded(rim, Coverage(depth) - inner);
}

}  // namespace

void PaintBox(Bitmap& target, const RoundedBox& box, const PixelRect& clip) {
  const PixelRect& area = box.area;
  const PixelRect part = area.Intersect(clip);
  // The inner maximum keeps the upper bound from falling below 0, which std::clamp does not allow.
  const float radius = std::clamp(box.radius, 0.f, std::max(0, std::min(area.Width(), area.Height())) / 2.f);
  const int corner = static_cast<int>(std::ceil(radius));
  for (int y = part.top; y < part.bottom; ++y) {
    const int inY = std::min(y - area.top, area.bottom - 1 - y);
    const Pixel fill = FillAt(box, y);
    const Pixel rim = Over(box.border, fill);
    // The ends of the row are worked out pixel by pixel; what lies between them is one colour.
    const int end = inY < corner ? std::max(corner, box.borderWidth) : box.borderWidth;
    // In a narrow box the ends meet: at width 6 and end 4 the left one takes columns 0 to 3 and
    // the right one 4 and 5. No pixel is blended twice.
    const int from = std::min(area.left + end, area.right);
    const int to = std::max(area.right - end, from);
    target.Fill({from, y, to, y + 1}, inY < box.borderWidth ? rim : fill, part);

    Pixel* row = target.Row(y);
    const auto paintEnd = [&](int left, int right) {
      for (int x = std::max(left, part.left); x < std::min(right, part.right); ++x) {
        const int inX = std::min(x - area.left, area.right - 1 - x);
        row[x] = Over(CornerPixel(inX, inY, radius, box.borderWidth, fill, rim), row[x]);
      }
    };
    paintEnd(area.left, from);
    paintEnd(to, area.right);
  }
}

void RoundCorners(Bitmap& picture, float radius) {
  // Stopping at half the picture keeps the four corners apart, so no pixel is faded twice.
  const int reach =
      std::min({static_cast<int>(std::ceil(radius)), picture.Width() / 2, picture.Height() / 2});
  for (int y = 0; y < reach; ++y) {
    for (int x = 0; x < reach; ++x) {
      const float inside = reach + 0.5f - std::hypot(reach - x - 0.5f, reach - y - 0.5f);
      const auto share = static_cast<std::uint32_t>(255 * std::clamp(inside, 0.0f, 1.0f));
      // One corner is worked out and mirrored to the other three.
      for (Pixel* row : {picture.Row(y), picture.Row(picture.Height() - 1 - y)}) {
        for (Pixel* pixel : {row + x, row + picture.Width() - 1 - x}) *pixel = Faded(*pixel, share);
      }
    }
  }
}

}  // namespace stillpeak::desktop
