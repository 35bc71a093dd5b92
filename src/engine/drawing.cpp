/*
 * Flattens the placed scene into a list of shapes, back to front. DrawTree walks the shown
 * elements, parents first, and hands an Inherited down by value, so clip, text colour, yaw and
 * states reach children but not siblings. For each element it picks the coat, and a Brush turns
 * that and the properties into shapes. A scroll view's thumb comes after its children and so lies
 * over them.
 */
#include "engine/drawing.hpp"

#include <algorithm>

#include "engine/font_metrics.hpp"
#include "engine/placement.hpp"
#include "engine/scene.hpp"
#include "engine/utf8.hpp"

namespace stillpeak::engine {
namespace {

constexpr Color kBlack{0, 0, 0, 255};
// Both the colour that disabled elements are mixed towards and the brightness below which they are
// left alone.
constexpr Color kDisabledGrey{42, 48, 56, 255};
constexpr Color kScrollThumb{154, 167, 181, 110};
// How far below the middle of a line its baseline lies, as a share of the font size.
constexpr float kBaselineDrop = 0.36f;

// What an element takes over from its parents.
struct Inherited {
  Rect clip;
  Color text = kWhite;
  float yaw = 0;
  bool selected = false;
  bool pressed = false;
  bool disabled = false;
};

Rect LeftShare(Rect rect, float share) {
  rect.w *= share;
  return rect;
}

// A negative amount shrinks the rectangle, as the scroll thumb does with -4.
Rect Inflate(Rect rect, float by) {
  return {rect.x - by, rect.y - by, rect.w + 2 * by, rect.h + 2 * by};
}

bool IsSelected(Element& element) {
  const auto holds = [&](std::string_view condition) {
    const bool negated = condition.starts_with('!');
    // A condition such as ".a" holds while that node is shown, and "!.a" while it is not; the bool
    // doubles as the number of characters to drop.
    return Resolve(element, condition.substr(negated)).IsShown() != negated;
  };
  const std::vector<std::string>& conditions = element.properties.selectedWhen;
  // The conditions must all hold. The test for an empty list is needed because all_of is true for
  // one, which would select every element without conditions.
  return element.selected || element.scene->entry.Focused() == &element ||
         (element.Kind() == ElementKind::Toggle && element.properties.on) ||
         (!conditions.empty() && std::ranges::all_of(conditions, holds));
}

// The selected coat replaces the plain one part by part; parts it leaves unset keep their plain
// value.
Coat CoatOf(const Properties& properties, bool selected) {
  Coat coat = properties.coat;
  const Coat& over = properties.selectedCoat;
  if (selected && over.fill) coat.fill = over.fill;
  if (selected && over.border) coat.border = over.border;
  if (selected && over.underline) coat.underline = over.underline;
  if (selected && over.text) coat.text = over.text;
  return coat;
}

// Adds one element's own shapes to the list.
class Brush {
 public:
  Brush(Element& element, const Inherited& state, const Coat& coat, DisplayList& list)
      : element_(element), properties_(element.properties), state_(state), coat_(coat), list_(list) {}

  void Draw() {
    if (element_.Kind() == ElementKind::Toggle) return Toggle();
    if (element_.Kind() == ElementKind::Slider) return Slider();
    Background();
    Picture();
    if (!element_.blueprint->model.empty()) {
      Add(ModelShape{element_.rect, element_.blueprint->model, state_.yaw}, state_.clip);
    }
    if (element_.Kind() == ElementKind::Input) Input();
    if (element_.Block()) Text();
  }

  void ScrollThumb() {
    const Rect view = Inflate(element_.rect, -4);
    const float range = element_.ScrollRange();
    if (range < 1) return;
    // The thumb takes the share of the track that the view takes of its content: a view 408 high
    // over content of 816 has a track of 400 and a thumb of 200. Scrolled halfway, 204 of 408, it
    // starts 100 down. Long content stops shrinking it at 32.
    const float length = std::max(32.0f, view.h * element_.rect.h / element_.Content().rect.h);
    // A view without a background of its own has the thumb beside it, clear of its rows.
    const float left = coat_.fill ? view.Right() - 4 : element_.rect.Right() + 5;
    Box({left, view.y + (view.h - length) * element_.scrolled / range, 4, length}, 2, kScrollThumb);
  }

 private:
  // Applied where box, picture and text shapes are made, so callers pass plain colours. Disabled
  // wins over pressed, and Mix keeps the alpha. Contrast with black serves as a measure of
  // brightness.
  Color Shaded(Color color) const {
    // Greying never lightens, so a backdrop that takes no press stays dark.
    if (state_.disabled && Contrast(color, kBlack) < Contrast(kDisabledGrey, kBlack)) return color;
    if (state_.disabled) return Mix(color, kDisabledGrey, 0.6f);
    return state_.pressed ? Mix(color, kBlack, 0.25f) : color;
  }

  template <class Shape>
  void Add(Shape shape, Rect clip) {
    if (!clip.Empty()) list_.push_back({clip, std::move(shape)});
  }

  void Box(Rect rect, float radius, Gradient fill, Color border) {
    // Callers may pass empty rectangles and transparent colours freely; nothing is added for them.
    if (rect.Empty() || !(fill.top.a || fill.bottom.a || border.a)) return;
    Add(BoxShape{rect, std::min({radius, rect.w / 2, rect.h / 2}), Shaded(fill.top), Shaded(fill.bottom),
                 Shaded(border), border.a ? properties_.borderWidth : 0},
        state_.clip);
  }

  void Box(Rect rect, float radius, Color color) { Box(rect, radius, {color, color}, {}); }

  void Coated(Rect rect, float radius) {
    Gradient fill = coat_.fill.value_or(Gradient{});
    // Without a picture the tint replaces the fill; with one, Picture() uses it to colour the
    // picture instead.
    if (properties_.tint && properties_.picture.empty()) fill = {*properties_.tint, *properties_.tint};
    Box(rect, radius, fill, coat_.border.value_or(Color{}));
  }

  void Background() {
    const Rect& rect = element_.rect;
    Coated(element_.Kind() == ElementKind::Bar ? LeftShare(rect, properties_.amount) : rect,
           properties_.radius);
    if (coat_.underline)
      Box({rect.x + rect.w * 0.16f, rect.Bottom() - 4, rect.w * 0.68f, 4}, 2, *coat_.underline);
  }

  void Picture() {
    if (properties_.picture.empty() || element_.rect.Empty()) return;
    const bool covers = properties_.fit == PictureFit::Cover;
    // The amount narrows the clip and not the rectangle, so a partial picture is uncovered from
    // the left rather than squeezed.
    Add(PictureShape{element_.rect, properties_.picture, Shaded(properties_.tint.value_or(kWhite)),
                     properties_.fit, covers ? properties_.radius : 0},
        state_.clip.Intersect(LeftShare(element_.rect, properties_.amount)));
    // The picture has covered the border drawn by Background(), so the border is added again on
    // top without a fill.
    if (covers && coat_.border) Box(element_.rect, properties_.radius, {}, *coat_.border);
  }

  void Toggle() {
    const Vec2 centre = element_.rect.Centre();
    const Rect track{centre.x - 46, centre.y - 24, 92, 48};
    Coated(track, 24);
    // The knob is 38 wide and 5 from the track's edge, hence 43 from the right when on.
    Box({properties_.on ? track.Right() - 43 : track.x + 5, track.y + 5, 38, 38}, 19, state_.text);
  }

  void Slider() {
    const Rect track = SliderTrack(element_);
    const float range = properties_.maximum - properties_.minimum;
    // A value of 15 between 10 and 30 gives 0.25. An empty range gives 0 instead of dividing by
    // it.
    const float share =
        range > 0 ? std::clamp((properties_.value - properties_.minimum) / range, 0.0f, 1.0f) : 0;
    const Rect groove{track.x, track.Centre().y - 7, track.w, 14};
    Coated(groove, 7);
    Box(LeftShare(groove, share), 7, properties_.selectedCoat.fill.value_or(Gradient{}), {});
    Box({track.x + track.w * share - track.h / 2, track.y, track.h, track.h}, track.h / 2, state_.text);
  }

  void Run(std::u32string text, Vec2 pen, float width, float size, Color color, Rect clip) {
    // The pen is on the baseline, so the box reaches one size above it and 0.3 below, plus a
    // margin. At size 20 with the pen at y 100 that is 80 to 106, grown by 4 on each side.
    const Rect bounds = Inflate({pen.x, pen.y - size, width, size * 1.3f}, 2 + size * 0.1f);
    if (text.empty() || bounds.Intersect(clip).Empty()) return;
    Add(TextShape{bounds, pen, size, Shaded(color), properties_.shadow, std::move(text)}, clip);
  }

  void Input() {
    const InputLine line = element_.scene->entry.LineOf(element_);
    const Rect room = element_.Inner();
    // Cut at the padding sideways, but only at the element's own edge above and below.
    const Rect clip = state_.clip.Intersect({room.x, element_.rect.y, room.w, element_.rect.h});
    const float size = element_.TextSize();
    const float baseline = room.Centre().y + size * kBaselineDrop;
    if (line.text.empty()) {
      const std::u32string hint = DecodeUtf8(properties_.placeholder);
      float width = 0;
      for (const char32_t code : hint) width += element_.scene->font().Advance(code) * size;
      const float left = room.x + AlignedOffset(properties_.align, std::max(0.0f, room.w - width));
      Run(hint, {left, baseline}, width, size, Mix(state_.text, kDisabledGrey, 0.55f), clip);
    }
    Run(line.text, {line.left, baseline}, line.width, size, state_.text, clip);
    if (line.caret) Box(*line.caret, 0, state_.text);
    Box(line.composing.Intersect(clip), 0, state_.text);
  }

  void Text() {
    const FittedText fitted = element_.FitText();
    const Rect room = element_.Inner();
    const Rect clip = fitted.spills ? state_.clip.Intersect(element_.rect) : state_.clip;
    const float perSize = properties_.lineHeight * fitted.scale;
    // Two lines of size 20 at line height 1.2 and scale 1 need 48, so a room 60 high has 12 to
    // spare. Text that spills starts at the top instead and is cut at the element.
    const float spare = room.h - fitted.lines.sizeSum * perSize;
    // Text that is only just too high borrows from its leading on both sides.
    float top =
        room.y + (fitted.spills ? 0 : AlignedOffset(spare < 0 ? Align::Centre : properties_.valign, spare));
    for (const TextLine& line : fitted.lines.lines) {
      const float height = line.size * perSize;
      if (top > clip.Bottom()) break;
      // Lines above the clip are skipped but still move the top down; the first line below it ends
      // the loop.
      if (top + height > clip.y) {
        const float indent =
            AlignedOffset(properties_.align, std::max(0.0f, room.w - line.width * fitted.scale));
        Line(line, {room.x + indent, top + height / 2 + line.size * fitted.scale * kBaselineDrop},
             fitted.scale, clip);
      }
      top += height;
    }
  }

  void Line(const TextLine& line, Vec2 pen, float scale, Rect clip) {
    const TextBlock& block = *element_.Block();
    const std::vector<StyledCharacter>& characters = block.characters();
    // A TextShape has one size and one colour, so the line is split wherever either changes. The
    // inner loop takes at least the first character, so each turn advances.
    for (std::size_t i = line.begin; i < line.end && pen.x < clip.Right();) {
      const StyledCharacter& first = characters[i];
      std::u32string text;
      float width = 0;
      for (; i < line.end && characters[i].size == first.size && characters[i].color == first.color; ++i) {
        if (characters[i].code != '\n') text += characters[i].code;
        width += block.Advance(i) * scale;
      }
      // A colour with zero alpha means the character has none of its own and takes the inherited
      // one.
      Run(std::move(text), pen, width, first.size * scale, first.color.a ? first.color : state_.text, clip);
      pen.x += width;
    }
  }

  Element& element_;
  const Properties& properties_;
  const Inherited& state_;
  const Coat& coat_;
  DisplayList& list_;
};

void DrawTree(Element& element, Inherited state, DisplayList& list) {
  if (!element.shown) return;
  const Properties& properties = element.properties;
  // A control inside another has its own state.
  if (element.IsControl()) state.selected = false;
  if (element.IsControl()) state.pressed = element.scene->pointer.Holds(element);
  // Comes after the reset above, so a control starts from its own state while plain elements
  // inside a selected control count as selected. Disabled is not reset: it holds for everything
  // below.
  state.selected = state.selected || IsSelected(element);
  state.yaw += element.yaw;
  state.disabled = state.disabled || !properties.enabled;
  const Coat coat = CoatOf(properties, state.selected);
  state.text = coat.text.value_or(state.text);

  Brush brush(element, state, coat, list);
  // The margin keeps elements just outside the clip, whose shapes may reach past their rectangle.
  // Children are visited either way, as they may lie outside their parent.
  if (!Inflate(element.rect, 8).Intersect(state.clip).Empty()) brush.Draw();
  // A copy, because the brush refers to the state: the thumb drawn last may lie beside the view,
  // where the view's own clip would hide it.
  Inherited inside = state;
  if (properties.clip) inside.clip = state.clip.Intersect(element.rect);
  if (inside.clip.Empty()) return;
  for (const auto& child : element.children) DrawTree(*child, inside, list);
  if (element.Kind() == ElementKind::Scroll) brush.ScrollThumb();
}

}  // namespace

DisplayList DrawScene(Scene& scene) {
  scene.Place();
  DisplayList list;
  if (scene.root()) DrawTree(*scene.root(), {.clip = scene.root()->rect}, list);
  return list;
}

}  // namespace stillpeak::engine
