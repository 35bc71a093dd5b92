#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/color.hpp"
#include "engine/geometry.hpp"

namespace stillpeak::engine {

// A rounded rectangle with a vertical gradient, and a border along the inside of its edge.
struct BoxShape {
  Rect rect;
  float radius = 0;  // at most half the shorter side
  Color top;
  Color bottom;
  Color border;
  float borderWidth = 0;

  bool operator==(const BoxShape&) const = default;
};

enum class PictureFit {
  Contain,  // whole and centred
  Cover,    // fills the rectangle, cropped evenly
  Stretch,
};

struct PictureShape {
  Rect rect;
  std::string path;     // resource path
  Color tint = kWhite;  // multiplies the picture
  PictureFit fit = PictureFit::Contain;
  float radius = 0;  // of the corners

  bool operator==(const PictureShape&) const = default;
};

// Characters of one size and colour on one line, each FontMetrics::Advance × size after the last.
struct TextShape {
  Rect bounds;  // holds all the ink
  Vec2 pen;     // the left end of the baseline
  float size = 0;
  Color color;
  bool shadow = false;  // a dark edge, for text over pictures and bars
  std::u32string text;

  bool operator==(const TextShape&) const = default;
};

struct ModelShape {
  Rect rect;
  std::string path;  // resource path
  float yaw = 0;     // degrees about the up axis; at 0 the model faces the viewer

  bool operator==(const ModelShape&) const = default;
};

struct DrawItem {
  Rect clip;
  std::variant<BoxShape, PictureShape, TextShape, ModelShape> shape;

  bool operator==(const DrawItem&) const = default;
};

// One frame, back to front. Plain values, so that a painter can compare two frames and repaint what differs.
using DisplayList = std::vector<DrawItem>;

}  // namespace stillpeak::engine
