/*
 * Draws shaded triangles in software, with a depth test, smoothed edges and a dark outline.
 * DrawTriangles finds the part of the picture they touch, fills a grid of two by two samples to a
 * pixel, and Resolve then averages these onto the picture. Every triangle has to be filled before
 * Resolve runs, because the ink depends on the depths of neighbouring samples.
 */
#include "desktop/triangle_raster.hpp"

#include <cmath>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace stillpeak::desktop {
namespace {

using glm::vec3;
using glm::vec4;

constexpr int kSamplesAcross = 2;
// Stands for an empty sample, far enough back that a model's outer edge also counts as a step in
// depth and gets ink.
constexpr float kFarthest = -1e9f;
constexpr Pixel kInk = 0xb80a0812;

struct Sample {
  float depth = kFarthest;
  Pixel color = 0;
};

// With no triangles this gives a rectangle turned inside out, which DrawTriangles drops as empty.
PixelRect Bounds(const std::vector<ShadedTriangle>& triangles) {
  vec3 least(1e6f);
  vec3 most(-1e6f);
  for (const ShadedTriangle& triangle : triangles) {
    for (const ShadedVertex& corner : triangle) {
      least = glm::min(least, corner.place);
      most = glm::max(most, corner.place);
    }
  }
  return {int(least.x), int(least.y), int(most.x) + 1, int(most.y) + 1};
}

// The samples of one area of the picture, with a margin so that the ink can look at any neighbour.
class SampleGrid {
 public:
  // An area 10 pixels wide with a margin of 2 takes 24 samples across.
  SampleGrid(const PixelRect& area, int margin)
      : area_(area),
        margin_(margin),
        width_(area.Width() * kSamplesAcross + 2 * margin),
        height_(area.Height() * kSamplesAcross + 2 * margin),
        samples_(static_cast<std::size_t>(width_) * height_) {}

  void Fill(ShadedTriangle corners) {
    for (ShadedVertex& corner : corners) {
      // The half puts sample centres on whole numbers: without a margin, the centres at 0.25 and
      // 0.75 of the first pixel become 0 and 1.
      corner.place.x = (corner.place.x - area_.left) * kSamplesAcross + margin_ - 0.5f;
      corner.place.y = (corner.place.y - area_.top) * kSamplesAcross + margin_ - 0.5f;
    }
    // From here a is the top corner and c the bottom one, so the edge from a to c spans every row
    // and the other side bends at b.
    std::ranges::sort(corners, {}, [](const ShadedVertex& corner) { return corner.place.y; });
    const vec3 a = corners[0].place;
    const vec3 b = corners[1].place;
    const vec3 c = corners[2].place;
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // This is twice the signed area. Slivers would make the divisions below blow up, and the
    // negated test turns away NaN as well.
    if (!(std::abs(area) > 1e-3f)) return;

    // Colour and depth are planes over the screen.
    const auto values = [&](int i) { return vec4(corners[i].color * 255.f, corners[i].place.z); };
    // For corners (0,0), (4,0) and (0,4) with depths 0, 8 and 0 the area is 16, and depth grows by
    // 8 * 4 / 16 = 2 per sample across.
    const vec4 perX = ((values(1) - values(0)) * (c.y - a.y) - (values(2) - values(0)) * (b.y - a.y)) / area;
    const vec4 perY = ((values(2) - values(0)) * (b.x - a.x) - (values(1) - values(0)) * (c.x - a.x)) / area;
    // The start is included and the end is not, for rows as for columns, so triangles sharing an
    // edge neither overlap nor leave a gap.
    for (int y = Ceil(a.y, height_), end = Ceil(c.y, height_); y < end; ++y) {
      const auto edge = [&](vec3 from, vec3 to) {
        return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
      };
      const float longEdge = edge(a, c);
      // The edge chosen always has some height at this row, so its division is never by zero.
      const float shortEdge = y < b.y ? edge(a, b) : edge(b, c);
      const int left = Ceil(std::min(longEdge, shortEdge), width_);
      const int right = Ceil(std::max(longEdge, shortEdge), width_);
      FillSpan(y, left, right, values(0) + perX * (left - a.x) + perY * (y - a.y), perX);
    }
  }

  void Resolve(Bitmap& picture, float inkDepth) const {
    for (int y = 0; y < area_.Height(); ++y) {
      const Sample* upper = &samples_[(y * kSamplesAcross + margin_) * width_ + margin_];
      Pixel* row = picture.Row(area_.top + y) + area_.left;
      for (int x = 0; x < area_.Width(); ++x, upper += kSamplesAcross) {
        Pixel mean = 0;
        // Each sample is quartered before adding, so that no channel overflows; the mask drops
        // bits shifted in from the channel above.
        for (const int offset : {0, 1, width_, width_ + 1})
          mean += Inked(upper + offset, inkDepth) >> 2 & 0x3f3f3f3f;
        // Four full samples add up to 4 * 63 = 252, and the top two bits, 3, bring that back to
        // 255.
        if (mean != 0) row[x] = Over(mean + (mean >> 6 & 0x03030303), row[x]);
      }
    }
  }

 private:
  // Clamping first keeps spans inside the grid, even for corners far outside it. Then 2.25 gives 3
  // and 2 stays 2.
  static int Ceil(float value, int limit) {
    const float inside = std::clamp(value, 0.f, static_cast<float>(limit));
    const int whole = static_cast<int>(inside);
    return whole + (whole < inside);
  }

  void FillSpan(int y, int left, int right, vec4 value, vec4 step) {
    Sample* row = &samples_[y * width_];
    for (int x = left; x < right; ++x, value += step) {
      // At equal depth the triangle drawn first stays.
      if (value.w <= row[x].depth) continue;
      const auto channel = [](float level) {
        return static_cast<Pixel>(std::clamp(static_cast<int>(level), 0, 255));
      };
      row[x] = {value.w, 0xff000000 | channel(value.r) << 16 | channel(value.g) << 8 | channel(value.b)};
    }
  }

  // Compares with the samples one line width away on four sides. The ink falls on the farther
  // sample, so it surrounds the nearer shape. Resolve starts inside the margin, which keeps these
  // reads within the grid.
  Pixel Inked(const Sample* sample, float inkDepth) const {
    const int down = margin_ * width_;
    const float nearest = std::max(std::max(sample[-margin_].depth, sample[margin_].depth),
                                   std::max(sample[-down].depth, sample[down].depth));
    return nearest - sample->depth > inkDepth ? Over(kInk, sample->color) : sample->color;
  }

  PixelRect area_;
  int margin_;
  int width_;
  int height_;
  std::vector<Sample> samples_;
};

}  // namespace

void DrawTriangles(Bitmap& picture, const std::vector<ShadedTriangle>& triangles, InkLine ink) {
  const int inkSamples = std::max(1, static_cast<int>(ink.width * kSamplesAcross + 0.5f));
  const PixelRect area = Bounds(triangles).Grown(inkSamples).Intersect(picture.Area());
  if (area.Empty()) return;
  SampleGrid grid(area, inkSamples);
  for (const ShadedTriangle& triangle : triangles) grid.Fill(triangle);
  grid.Resolve(picture, ink.depth);
}

}  // namespace stillpeak::desktop
