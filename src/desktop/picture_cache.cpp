#include "desktop/picture_cache.hpp"

#include <sstream>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>
#include <pugixml.hpp>

#include "desktop/surface.hpp"

namespace stillpeak::desktop {
namespace {

const char* AspectRule(engine::PictureFit fit) {
  switch (fit) {
    case engine::PictureFit::Contain: return "xMidYMid meet";
    case engine::PictureFit::Cover: return "xMidYMid slice";
    case engine::PictureFit::Stretch: break;
  }
  return "none";
}

// SVG itself knows how to fit a drawing into a frame, so the frame is written into the document.
std::string Framed(const std::string& svg, int width, int height, engine::PictureFit fit) {
  pugi::xml_document document;
  if (const auto result = document.load_string(svg.c_str()); !result)
    throw std::runtime_error(result.description());
  pugi::xml_node root = document.document_element();
  const auto set = [&](const char* name, const std::string& value) {
    root.remove_attribute(name);
    root.append_attribute(name) = value.c_str();
  };
  if (!root.attribute("viewBox")) {
    set("viewBox",
        fmt::format("0 0 {} {}", root.attribute("width").as_float(), root.attribute("height").as_float()));
  }
  set("width", std::to_string(width));
  set("height", std::to_string(height));
  set("preserveAspectRatio", AspectRule(fit));
  std::ostringstream text;
  document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
  return text.str();
}

}  // namespace

Bitmap RasteriseSvg(const std::string& svg, int width, int height, engine::PictureFit fit) {
  const std::string framed = Framed(svg, width, height, fit);
  SDL_RWops* source = SDL_RWFromConstMem(framed.data(), static_cast<int>(framed.size()));
  const Surface drawn(IMG_LoadSVG_RW(source));
  SDL_RWclose(source);
  if (!drawn) throw std::runtime_error(IMG_GetError());

  Bitmap bitmap(std::min(width, drawn->w), std::min(height, drawn->h));
  for (int y = 0; y < bitmap.Height(); ++y) {
    const std::uint8_t* rgba = RowBytes(*drawn, y);
    Pixel* row = bitmap.Row(y);
    for (int x = 0; x < bitmap.Width(); ++x, rgba += 4)
      row[x] = ToPixel({rgba[0], rgba[1], rgba[2], rgba[3]});
  }
  return bitmap;
}

const Bitmap& PictureCache::Get(const std::string& key, const std::function<Bitmap()>& make) {
  if (const auto found = index_.find(key); found != index_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    return entries_.front().bitmap;
  }
  entries_.push_front({key, make()});
  index_[key] = entries_.begin();
  bytes_ += entries_.front().bitmap.Bytes();
  while (bytes_ > budget_ && entries_.size() > 1) {
    bytes_ -= entries_.back().bitmap.Bytes();
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  return entries_.front().bitmap;
}

}  // namespace stillpeak::desktop
