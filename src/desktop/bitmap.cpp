/*
 * Composites solid colours, pictures and glyph masks onto a buffer of premultiplied pixels, and
 * packs that buffer into PNG bytes. Each drawing call first cuts its area to the clip, then walks
 * the remaining rows with bare pointers and no further checks, so the clip alone keeps writes
 * inside the buffer.
 */
#include "desktop/bitmap.hpp"

#include <SDL_image.h>

#include "desktop/surface.hpp"

namespace stillpeak::desktop {
namespace {

// Scales each 8-bit channel by the tint's and drops the fraction: 128 by 128 gives 16384 / 255 =
// 64. Two premultiplied pixels give a premultiplied product, because alpha is scaled like the
// colours.
Pixel Tinted(Pixel pixel, Pixel tint) {
  Pixel product = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    product |= (pixel >> shift & 0xff) * (tint >> shift & 0xff) / 255 << shift;
  }
  return product;
}

// Returns the count of items, not of bytes, since SDL takes a smaller number for a failed write.
std::size_t AppendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(bytes), size * count);
  return count;
}

}  // namespace

void Bitmap::Fill(const PixelRect& area, Pixel color, const PixelRect& clip) {
  const PixelRect part = area.Intersect(clip);
  if (part.Empty() || color == 0) return;
  for (int y = part.top; y < part.bottom; ++y) {
    Pixel* row = Row(y);
    if (color >> 24 == 255) {
      std::fill(row + part.left, row + part.right, color);
    } else {
      for (int x = part.left; x < part.right; ++x) row[x] = Over(color, row[x]);
    }
  }
}

void Bitmap::Draw(const Bitmap& picture, int x, int y, engine::Color tint, const PixelRect& clip) {
  const PixelRect part = clip.Intersect({x, y, x + picture.width_, y + picture.height_});
  if (part.Empty()) return;
  const Pixel factor = ToPixel(tint);
  const bool tinted = tint != engine::kWhite;
  for (int row = part.top; row < part.bottom; ++row) {
    // With x = -5 and a clip from 0, part.left is 0 and reading starts at the picture's column 5.
    const Pixel* from = picture.Row(row - y) + (part.left - x);
    Pixel* to = Row(row) + part.left;
    for (int i = 0; i < part.Width(); ++i) {
      if (from[i] == 0) continue;
      const Pixel pixel = tinted ? Tinted(from[i], factor) : from[i];
      to[i] = pixel >> 24 == 255 ? pixel : Over(pixel, to[i]);
    }
  }
}

void Bitmap::Draw(const Mask& mask, int x, int y, Pixel color, const PixelRect& clip) {
  const PixelRect area{x + mask.area.left, y + mask.area.top, x + mask.area.right, y + mask.area.bottom};
  const PixelRect part = area.Intersect(clip);
  if (part.Empty()) return;
  for (int row = part.top; row < part.bottom; ++row) {
    const std::uint8_t* from = &mask.coverage[(row - area.top) * area.Width() + part.left - area.left];
    Pixel* to = Row(row) + part.left;
    for (int i = 0; i < part.Width(); ++i) {
      if (from[i] != 0) to[i] = Over(Faded(color, from[i]), to[i]);
    }
  }
}

std::string Bitmap::Png() const {
  const Surface view = ViewAsSurface(*this);
  const Surface rgb(SDL_ConvertSurfaceFormat(view.get(), SDL_PIXELFORMAT_RGB24, 0));
  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  // The final 0 leaves the stream open; it lives on this stack and has no close callback.
  if (!rgb || IMG_SavePNG_RW(rgb.get(), &stream, 0) != 0) return {};
  return bytes;
}

}  // namespace stillpeak::desktop
