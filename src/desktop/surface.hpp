/*
 * Gives SDL surfaces a single owner and passes pixels between them and bitmaps without copying.
 */
#pragma once

#include <memory>

#include <SDL_surface.h>

#include "desktop/bitmap.hpp"

namespace stillpeak::desktop {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// A view of the bitmap's own pixels, for SDL to read.
inline Surface ViewAsSurface(const Bitmap& bitmap, SDL_PixelFormatEnum format = SDL_PIXELFORMAT_XRGB8888) {
  // SDL does not take over these pixels: freeing the surface leaves them alone, and the bitmap
  // must outlive it.
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Row(0)), bitmap.Width(),
                                                    bitmap.Height(), 32, bitmap.Width() * 4, format));
}

inline const std::uint8_t* RowBytes(const SDL_Surface& surface, int y) {
  // Rows may be padded, so the step is the pitch, not the width.
  return static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
}

}  // namespace stillpeak::desktop
