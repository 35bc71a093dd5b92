/*
 * Plain value types for points and rectangles, whose edges, centre and overlap are worked out from
 * a corner and a size.
 */
#pragma once

#include <algorithm>

namespace stillpeak::engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
};

// In canvas units, measured from the canvas's top left corner as a screen is.
struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
  Vec2 Centre() const { return {x + w / 2, y + h / 2}; }
  bool Empty() const { return w <= 0 || h <= 0; }
  // The left and top edges belong to the rectangle, the right and bottom ones do not.
  bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }

  // Without overlap a side comes out zero or negative, which Empty reports: spans 0 to 10 and 15
  // to 20 give -5.
  Rect Intersect(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    return {left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace stillpeak::engine
