#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/display_list.hpp"
#include "engine/geometry.hpp"

namespace stillpeak::engine {

enum class Flow { None, Row, Column, Grid };
enum class Align { Start, Centre, End, Between };

struct Length {
  enum class Kind { Unset, Fixed, Content, Share };

  Kind kind = Kind::Unset;
  float value = 0;  // units when fixed, the weight of a share
};

// How an element is placed along one axis.
struct Extent {
  Length length;
  float least = 0;
  float most = std::numeric_limits<float>::infinity();
  std::optional<float> before;  // left or top anchor
  std::optional<float> after;   // right or bottom anchor
};

struct Padding {
  float top = 0;
  float right = 0;
  float bottom = 0;
  float left = 0;
};

// How an element places its children.
struct Arrangement {
  Flow flow = Flow::None;
  Vec2 gap;
  Padding pad;
  int columns = 1;
  std::optional<Align> items;
  Align justify = Align::Start;
};

struct Gradient {
  Color top;
  Color bottom;
};

// The colours that change with selection. Unset ones are transparent, or inherited in the case of text.
struct Coat {
  std::optional<Gradient> fill;
  std::optional<Color> border;
  std::optional<Color> underline;
  std::optional<Color> text;
};

// Everything that a layout's attributes and a theme's styles can set (docs/layouts.md).
struct Properties {
  bool active = true;

  Extent across;
  Extent down;
  Vec2 shift;  // y up
  bool floating = false;
  Arrangement arrangement;

  Coat coat;
  Coat selectedCoat;
  float borderWidth = 2;
  float radius = 0;
  bool clip = false;

  std::string picture;
  PictureFit fit = PictureFit::Contain;
  std::optional<Color> tint;
  float amount = 1;

  std::optional<std::string> text;
  std::optional<float> textSize;
  Align align = Align::Start;
  Align valign = Align::Centre;
  float lineHeight = 1.35f;
  bool wrap = true;
  bool shadow = false;

  bool enabled = true;
  bool passive = false;
  bool on = false;
  float minimum = 0;
  float maximum = 1;
  float value = 0;
  std::string placeholder;
  bool password = false;
  int limit = 256;

  std::vector<std::string> selectedWhen;
  std::vector<std::string> show;
  std::vector<std::string> hide;
  std::vector<std::string> flip;
  std::string call;
};

}  // namespace stillpeak::engine
