#pragma once

#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "desktop/bitmap.hpp"
#include "engine/display_list.hpp"

namespace stillpeak::desktop {

// Draws an SVG document at exactly this size. Throws std::runtime_error when it is faulty.
Bitmap RasteriseSvg(const std::string& svg, int width, int height, engine::PictureFit fit);

// Keeps the bitmaps used last, within a budget of bytes.
class PictureCache {
 public:
  explicit PictureCache(std::size_t budget) : budget_(budget) {}

  // The bitmap kept under `key`, made now if need be. The reference lasts until the next call.
  const Bitmap& Get(const std::string& key, const std::function<Bitmap()>& make);

 private:
  struct Entry {
    std::string key;
    Bitmap bitmap;
  };

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace stillpeak::desktop
