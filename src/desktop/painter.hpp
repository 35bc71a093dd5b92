#pragma once

#include <map>
#include <string>
#include <vector>

#include "desktop/bitmap.hpp"
#include "desktop/font.hpp"
#include "desktop/mesh.hpp"
#include "desktop/picture_cache.hpp"
#include "engine/runtime.hpp"

namespace stillpeak::desktop {

// Turns display lists into pixels without a graphics card. It keeps the last frame and repaints only
// where the next one differs. A picture or model that cannot be drawn is reported to the runtime.
class Painter {
 public:
  Painter(engine::Runtime& runtime, Font& font);

  // `scale` is pixels per canvas unit. Gives the areas of Frame that changed.
  std::vector<PixelRect> Paint(engine::DisplayList list, float scale);
  const Bitmap& Frame() const { return frame_; }

 private:
  PixelRect ToPixels(const engine::Rect& rect) const;
  PixelRect Abutting(const engine::Rect& rect) const;
  PixelRect Reach(const engine::DrawItem& item) const;
  bool Hides(const engine::DrawItem& item, const PixelRect& area) const;
  std::vector<PixelRect> Differences(const engine::DisplayList& next) const;
  void Repaint(const PixelRect& area);

  void Draw(const engine::BoxShape& box, const PixelRect& clip);
  void Draw(const engine::TextShape& text, const PixelRect& clip);
  void Draw(const engine::PictureShape& picture, const PixelRect& clip);
  void Draw(const engine::ModelShape& model, const PixelRect& clip);
  const Mesh& MeshAt(const std::string& path);

  engine::Runtime& runtime_;
  Font& font_;
  PictureCache pictures_;
  PictureCache poses_;  // apart from the pictures, which a turning model would push out
  std::map<std::string, Mesh> meshes_;
  engine::DisplayList shown_;
  float scale_ = 0;
  Bitmap frame_;
};

// The canvas as it is now, at one pixel per unit.
Bitmap Snapshot(engine::Runtime& runtime, Font& font);

}  // namespace stillpeak::desktop
