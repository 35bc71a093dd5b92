#pragma once

#include "desktop/bitmap.hpp"

namespace stillpeak::desktop {

// A box on whole pixels, so that its straight edges are sharp and only its corners are anti-aliased.
struct RoundedBox {
  PixelRect area;
  float radius = 0;
  Pixel top = 0;
  Pixel bottom = 0;
  Pixel border = 0;
  int borderWidth = 0;
};

void PaintBox(Bitmap& target, const RoundedBox& box, const PixelRect& clip);

// Fades out what lies beyond corners of this radius.
void RoundCorners(Bitmap& picture, float radius);

}  // namespace stillpeak::desktop
