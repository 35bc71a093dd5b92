/*
 * Keeps the last frame and repaints only where the new list of items differs from the old one,
 * unless the size or scale has changed. Differing areas are joined into rectangles, and each is
 * redrawn from the topmost item that covers it fully. Reach decides both what counts as changed
 * and where an item may draw, so it must round as the Draw methods do; if it came out too small,
 * stale pixels would stay behind.
 */
#include "desktop/painter.hpp"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "desktop/mesh_renderer.hpp"
#include "desktop/model_file.hpp"
#include "desktop/rounded_box.hpp"
#include "engine/pictures.hpp"

namespace stillpeak::desktop {
namespace {

constexpr std::size_t kPictureBudget = 40 << 20;
constexpr std::size_t kPoseBudget = 4 << 20;
constexpr int kLargestPictureSide = 8192;
constexpr Pixel kBlack = 0xff000000;
constexpr Pixel kHaloColor = 0xc8040609;
// Changed areas closer than this many pixels are repainted as one.
constexpr int kJoinDistance = 16;

int Round(float value) {
  constexpr float kFarAway = 1e6f;
  // Clamped before the cast, as an int cannot hold every float. Halves go up on both sides of
  // zero, so -1.5 gives -1 and 1.5 gives 2, and positions step evenly across it.
  return std::isnan(value) ? 0 : static_cast<int>(std::floor(std::clamp(value, -kFarAway, kFarAway) + 0.5f));
}

void Join(std::vector<PixelRect>& areas, PixelRect area) {
  if (area.Empty()) return;
  const auto isNear = [&](const PixelRect& other) {
    return !other.Intersect(area.Grown(kJoinDistance)).Empty();
  };
  // The search starts again after each union, because the larger area may now be near others. The
  // list thus never holds areas that overlap, and no pixel is repainted twice.
  for (auto near = std::ranges::find_if(areas, isNear); near != areas.end();
       near = std::ranges::find_if(areas, isNear)) {
    area = area.Union(*near);
    areas.erase(near);
  }
  areas.push_back(area);
}

}  // namespace

Painter::Painter(engine::Runtime& runtime, Font& font)
    : runtime_(runtime), font_(font), pictures_(kPictureBudget), poses_(kPoseBudget) {}

std::vector<PixelRect> Painter::Paint(engine::DisplayList list, float scale) {
  const engine::Vec2 canvas = runtime_.CanvasSize();
  const PixelRect whole{0, 0, std::max(1, Round(canvas.x * scale)), std::max(1, Round(canvas.y * scale))};
  std::vector<PixelRect> changed{whole};
  // Any other scale or size makes every pixel stale, so the frame is made anew and painted whole.
  if (scale == scale_ && whole == frame_.Area()) {
    changed = Differences(list);
  } else {
    scale_ = scale;
    frame_ = Bitmap(whole.Width(), whole.Height());
  }
  // Comparing needs the old list and repainting the new one, so the change must happen between the
  // two.
  shown_ = std::move(list);
  for (const PixelRect& area : changed) Repaint(area);
  return changed;
}

PixelRect Painter::ToPixels(const engine::Rect& rect) const {
  // The size is rounded by itself, so that a hairline keeps its weight and a moving picture its bitmap.
  const auto length = [&](float units) { return units > 0 ? std::max(1, Round(units * scale_)) : 0; };
  const int left = Round(rect.x * scale_);
  const int top = Round(rect.y * scale_);
  return {left, top, left + length(rect.w), top + length(rect.h)};
}

// The pixels that an item may touch.
PixelRect Painter::Reach(const engine::DrawItem& item) const {
  const auto reach = [&]<class Shape>(const Shape& shape) {
    if constexpr (std::is_same_v<Shape, engine::TextShape>) {
      // Room for the halo is counted even for text without a shadow.
      return ToPixels(shape.bounds).Grown(Font::HaloReach(shape.size * scale_) + 2);
    } else if constexpr (std::is_same_v<Shape, engine::BoxShape>) {
      return Abutting(shape.rect);
    } else {
      return ToPixels(shape.rect);
    }
  };
  return std::visit(reach, item.shape).Intersect(Abutting(item.clip)).Intersect(frame_.Area());
}

// Rounds each edge, so that rectangles which touch on the canvas leave no seam.
PixelRect Painter::Abutting(const engine::Rect& rect) const {
  constexpr float kHairline = 4;
  PixelRect area = ToPixels(rect);
  // At scale 1.5 a box at x = 1 and 5 wide ends at pixel 9, where a neighbour at x = 6 begins;
  // rounding its width would end it at 10. Thinner ones keep their rounded width.
  if (rect.w > kHairline) area.right = Round(rect.Right() * scale_);
  if (rect.h > kHairline) area.bottom = Round(rect.Bottom() * scale_);
  return area;
}

bool Painter::Hides(const engine::DrawItem& item, const PixelRect& area) const {
  const auto* box = std::get_if<engine::BoxShape>(&item.shape);
  // Both ends of the gradient must be opaque, or what lies below would show through.
  if (!box || box->top.a != 255 || box->bottom.a != 255) return false;
  // A rounded corner cuts less than 0.3 of its radius off the diagonal.
  const int inset = box->radius > 0 ? Round(box->radius * scale_ * 0.3f) + 2 : 0;
  // Cut to the item's reach, since a clipped box hides only what its clip lets through.
  const PixelRect solid = Abutting(box->rect).Grown(-inset).Intersect(Reach(item));
  return !solid.Empty() && solid.Contains(area);
}

// Items that both frames have, in the same order, leave their pixels as they are.
std::vector<PixelRect> Painter::Differences(const engine::DisplayList& next) const {
  std::vector<PixelRect> areas;
  auto old = shown_.begin();
  for (const engine::DrawItem& item : next) {
    // Searching on from the last match keeps the order. If A B C becomes A C B, then A and C match
    // and only B's area is repainted.
    const auto same = std::find(old, shown_.end(), item);
    if (same == shown_.end()) {
      Join(areas, Reach(item));
      continue;
    }
    // The old items passed over are gone from this place, so what they covered must be repainted.
    for (; old != same; ++old) Join(areas, Reach(*old));
    ++old;
  }
  for (; old != shown_.end(); ++old) Join(areas, Reach(*old));
  return areas;
}

void Painter::Repaint(const PixelRect& area) {
  // Walks down from the top and stops one above the item that hides the area, or at 0 when none
  // does. The hiding item is then drawn too, while in the other case black is laid down first.
  std::size_t first = shown_.size();
  while (first > 0 && !Hides(shown_[first - 1], area)) --first;
  if (first == 0) {
    frame_.Fill(area, kBlack, area);
  } else {
    --first;
  }
  for (std::size_t i = first; i < shown_.size(); ++i) {
    const PixelRect clip = Reach(shown_[i]).Intersect(area);
    if (!clip.Empty()) std::visit([&](const auto& shape) { Draw(shape, clip); }, shown_[i].shape);
  }
}

void Painter::Draw(const engine::BoxShape& box, const PixelRect& clip) {
  const bool bordered = box.borderWidth > 0 && box.border.a > 0;
  // A border that is wanted at all gets at least one pixel, however small the scale.
  const int borderWidth = bordered ? std::max(1, Round(box.borderWidth * scale_)) : 0;
  PaintBox(frame_,
           {Abutting(box.rect), box.radius * scale_, ToPixel(box.top), ToPixel(box.bottom),
            ToPixel(box.border), borderWidth},
           clip);
}

void Painter::Draw(const engine::TextShape& text, const PixelRect& clip) {
  const float size = text.size * scale_;
  const int baseline = Round(text.pen.y * scale_);
  const auto drawAll = [&](Font::Part part, Pixel color) {
    // The pen stays unrounded from letter to letter, so rounding errors do not add up along the
    // line.
    float pen = text.pen.x * scale_;
    for (const char32_t character : text.text) {
      // The margins, one size on the right and three on the left, leave room for glyphs that
      // spread beyond their pen position. Letters skipped on the left still move the pen.
      if (pen > clip.right + size) break;
      if (pen > clip.left - 3 * size) {
        frame_.Draw(font_.Glyph(character, size, part), Round(pen), baseline, color, clip);
      }
      pen += font_.Advance(character) * size;
    }
  };
  // All the halos go down before any ink, so no halo darkens the letter next to it.
  if (text.shadow) drawAll(Font::Part::Halo, Faded(kHaloColor, text.color.a));
  drawAll(Font::Part::Ink, ToPixel(text.color));
}

void Painter::Draw(const engine::PictureShape& picture, const PixelRect& clip) {
  const PixelRect area = ToPixels(picture.rect);
  const int width = std::min(area.Width(), kLargestPictureSide);
  const int height = std::min(area.Height(), kLargestPictureSide);
  const auto rasterise = [&] {
    try {
      const std::optional<std::string> svg = runtime_.pictures().Svg(picture.path);
      if (!svg) throw std::runtime_error("the manifest does not list it");
      Bitmap bitmap = RasteriseSvg(*svg, width, height, picture.fit);
      RoundCorners(bitmap, picture.radius * scale_);
      return bitmap;
    } catch (const std::runtime_error& error) {
      // A picture that fails is reported and becomes an empty bitmap, so the rest of the frame is
      // still painted.
      runtime_.ReportFault(fmt::format("cannot draw the picture \"{}\": {}", picture.path, error.what()));
      return Bitmap();
    }
  };
  // The tint is left out, as it is applied on drawing and one bitmap serves for every tint.
  const std::string key = fmt::format("{} {}x{} {} {}", picture.path, width, height,
                                      static_cast<int>(picture.fit), picture.radius);
  frame_.Draw(pictures_.Get(key, rasterise), area.left, area.top, picture.tint, clip);
}

void Painter::Draw(const engine::ModelShape& model, const PixelRect& clip) {
  const PixelRect area = ToPixels(model.rect);
  const auto render = [&] { return RenderMesh(MeshAt(model.path), model.yaw, area.Width(), area.Height()); };
  // Each yaw is a pose of its own, so a turning model is rendered anew for each new angle.
  const std::string key = fmt::format("{} {}x{} {}", model.path, area.Width(), area.Height(), model.yaw);
  frame_.Draw(poses_.Get(key, render), area.left, area.top, engine::kWhite, clip);
}

const Mesh& Painter::MeshAt(const std::string& path) {
  // The empty entry goes in before the file is read. A model that fails is therefore read and
  // reported only once, and then renders as a clear picture.
  const auto [entry, isNew] = meshes_.try_emplace(path);
  try {
    if (isNew) entry->second = ReadModel(runtime_.ModelFile(path));
  } catch (const std::runtime_error& error) {
    runtime_.ReportFault(error.what());
  }
  return entry->second;
}

Bitmap Snapshot(engine::Runtime& runtime, Font& font) {
  Painter painter(runtime, font);
  // At scale 1 a canvas unit is one pixel.
  painter.Paint(runtime.Draw(), 1);
  return painter.Frame();
}

}  // namespace stillpeak::desktop
