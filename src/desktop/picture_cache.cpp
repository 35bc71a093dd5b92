/*
 * Turns SVG text into bitmaps of an exact size and keeps recently used bitmaps in memory.
 * RasteriseSvg parses the text, finds its view box and chooses a view and a drawing size to suit
 * the fit. SDL_image then draws the rewritten document, and the result is copied into the middle
 * of the bitmap. The cache knows nothing of SVG: the caller passes a function that makes a bitmap,
 * which runs when the key is not held.
 */
#include "desktop/picture_cache.hpp"

#include <sstream>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>
#include <pugixml.hpp>

#include "desktop/surface.hpp"

namespace stillpeak::desktop {
namespace {

using engine::PictureFit;

// Width and height serve where there is no viewBox, whose numbers may be parted by commas or
// spaces. An empty box is refused here because RasteriseSvg divides by its sides.
engine::Rect ViewBox(pugi::xml_node root) {
  engine::Rect box{0, 0, root.attribute("width").as_float(), root.attribute("height").as_float()};
  std::string numbers = root.attribute("viewBox").value();
  std::ranges::replace(numbers, ',', ' ');
  if (!numbers.empty()) std::istringstream(numbers) >> box.x >> box.y >> box.w >> box.h;
  if (box.Empty()) throw std::runtime_error("the drawing has no size");
  return box;
}

// Draws the part `view` of the document, stretched over the given pixels.
Surface DrawPart(pugi::xml_document& document, const engine::Rect& view, int width, int height) {
  // With "none" the view fills exactly width by height, so the caller has to settle the
  // proportions beforehand.
  const std::pair<const char*, std::string> attributes[] = {
      {"viewBox", fmt::format("{:f} {:f} {:f} {:f}", view.x, view.y, view.w, view.h)},
      {"width", std::to_string(width)},
      {"height", std::to_string(height)},
      {"preserveAspectRatio", "none"},
  };
  for (const auto& [name, value] : attributes) {
    // The root may have the attribute already, and appending alone would leave it there twice.
    document.document_element().remove_attribute(name);
    document.document_element().append_attribute(name) = value.c_str();
  }
  std::ostringstream text;
  document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
  // SDL reads this memory in place, so `text` must stay alive and unchanged until the source is
  // closed.
  SDL_RWops* source = SDL_RWFromConstMem(text.view().data(), static_cast<int>(text.view().size()));
  Surface drawn(IMG_LoadSVG_RW(source));
  SDL_RWclose(source);
  if (!drawn) throw std::runtime_error(IMG_GetError());
  return drawn;
}

// Takes the smaller size on each axis, so a drawing of another size than the bitmap is centred or
// cropped at its right and bottom, never read or written out of bounds.
void CopyToMiddle(const SDL_Surface& drawn, Bitmap& bitmap) {
  const int width = std::min(drawn.w, bitmap.Width());
  const int height = std::min(drawn.h, bitmap.Height());
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* rgba = RowBytes(drawn, y);
    Pixel* row = bitmap.Row((bitmap.Height() - height) / 2 + y) + (bitmap.Width() - width) / 2;
    for (int x = 0; x < width; ++x, rgba += 4) row[x] = ToPixel({rgba[0], rgba[1], rgba[2], rgba[3]});
  }
}

}  // namespace

Bitmap RasteriseSvg(const std::string& svg, int width, int height, PictureFit fit) {
  pugi::xml_document document;
  if (const auto result = document.load_string(svg.c_str()); !result)
    throw std::runtime_error(result.description());
  engine::Rect view = ViewBox(document.document_element());
  Bitmap bitmap(width, height);
  if (fit == PictureFit::Contain) {
    // A 200 by 100 view in a 100 by 100 bitmap gets scale 0.5 and is drawn 100 by 50, on rows 25
    // to 74. The least size of 1 keeps a very thin drawing from vanishing.
    const float scale = std::min(width / view.w, height / view.h);
    width = std::max(1, static_cast<int>(view.w * scale + 0.5f));
    height = std::max(1, static_cast<int>(view.h * scale + 0.5f));
  } else if (fit == PictureFit::Cover) {
    // Here the view shrinks instead of the drawing: 200 by 100 in 100 by 100 gets scale 1, and the
    // view becomes the middle 100 units, x from 50 to 150.
    const float scale = std::max(width / view.w, height / view.h);
    const engine::Vec2 centre = view.Centre();
    view = {centre.x - width / scale / 2, centre.y - height / scale / 2, width / scale, height / scale};
  }
  CopyToMiddle(*DrawPart(document, view, width, height), bitmap);
  return bitmap;
}

const Bitmap& PictureCache::Get(const std::string& key, const std::function<Bitmap()>& make) {
  if (const auto found = index_.find(key); found != index_.end()) {
    // Splicing moves the list node itself, so the iterator in the index stays valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return entries_.front().bitmap;
  }
  // The bitmap is made before anything is stored, so a maker that throws leaves the cache as it
  // was.
  entries_.push_front({key, make()});
  index_[key] = entries_.begin();
  bytes_ += entries_.front().bitmap.Bytes();
  // The newest entry stays even if it exceeds the budget alone, since the reference returned below
  // points into it.
  while (bytes_ > budget_ && entries_.size() > 1) {
    bytes_ -= entries_.back().bitmap.Bytes();
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  return entries_.front().bitmap;
}

}  // namespace stillpeak::desktop
