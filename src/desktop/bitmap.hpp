#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/color.hpp"

namespace stillpeak::desktop {

// Whole pixels; `right` and `bottom` lie just outside.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  PixelRect Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
  PixelRect Intersect(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  PixelRect Union(const PixelRect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  bool Contains(const PixelRect& other) const { return Union(other) == *this; }

  bool operator==(const PixelRect&) const = default;
};

// 0xAARRGGBB, the colour multiplied by the alpha.
using Pixel = std::uint32_t;

// Multiplies all four channels by share / 255, two at a time.
inline Pixel Faded(Pixel pixel, std::uint32_t share) {
  constexpr std::uint32_t kEven = 0x00ff00ff;
  constexpr std::uint32_t kHalf = 0x00800080;
  const std::uint32_t even = (pixel & kEven) * share + kHalf;
  const std::uint32_t odd = (pixel >> 8 & kEven) * share + kHalf;
  return ((even + (even >> 8 & kEven)) >> 8 & kEven) | ((odd + (odd >> 8 & kEven)) & ~kEven);
}

inline Pixel Over(Pixel front, Pixel back) {
  return front + Faded(back, 255 - (front >> 24));
}

inline Pixel ToPixel(engine::Color color) {
  return Faded(0xff000000 | color.r << 16 | color.g << 8 | color.b, color.a);
}

// How much of each pixel a glyph covers, placed relative to the pen.
struct Mask {
  PixelRect area;
  std::vector<std::uint8_t> coverage;
};

// Every drawing call takes a clip, which must lie within Area.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelRect Area() const { return {0, 0, width_, height_}; }
  std::size_t Bytes() const { return pixels_.size() * sizeof(Pixel); }
  Pixel* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

  void Fill(const PixelRect& area, Pixel color, const PixelRect& clip);
  void Draw(const Bitmap& picture, int x, int y, engine::Color tint, const PixelRect& clip);
  void Draw(const Mask& mask, int x, int y, Pixel color, const PixelRect& clip);

  // The bytes of a 24-bit PNG file; empty when encoding fails.
  std::string Png() const;

  bool operator==(const Bitmap&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace stillpeak::desktop
