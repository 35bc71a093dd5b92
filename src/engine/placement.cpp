/*
 * Gives the elements of a tree their rectangles, from their extents, arrangements and contents.
 * Placing runs from the outside in: an element gets its rect, then shares its inner room among its
 * children, by flow or by anchors. Where a size depends on content, measuring runs ahead from the
 * inside out, and its results are kept on the elements for the pass. The caller must therefore use
 * a new pass number whenever something that affects a size has changed.
 */
#include "engine/placement.hpp"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/element.hpp"

namespace stillpeak::engine {
namespace {

using Kind = Length::Kind;
using Elements = std::vector<Element*>;

constexpr float kSlack = 1;  // units of overflow that nobody sees

// A stretch along one axis, either across or down.
struct Span {
  float start = 0;
  float length = 0;
};

float Limit(const Extent& extent, float length) {
  // The least length is applied last, so it wins if it exceeds the most.
  return std::max(extent.least, std::min(extent.most, length));
}

float Margins(const Extent& extent) {
  return extent.before.value_or(0) + extent.after.value_or(0);
}

bool IsAnchored(const Extent& extent) {
  // An anchor of 0 counts too: what matters is that it is set.
  return extent.before || extent.after;
}

// An anchor on either axis takes a child out of the flow altogether. The child must have a parent.
bool Flows(const Element& child) {
  const Properties& properties = child.properties;
  return child.parent->properties.arrangement.flow != Flow::None && !properties.floating &&
         !IsAnchored(properties.across) && !IsAnchored(properties.down);
}

// Without a flow in the parent no child flows, so asking for those that don't gives all active
// children. The measuring methods rely on this: they pass whether the parent has a flow, and get
// the children that decide its size.
Elements ActiveChildren(const Element& parent, bool flowing) {
  Elements children;
  for (const auto& child : parent.children) {
    if (child->properties.active && Flows(*child) == flowing) children.push_back(child.get());
  }
  return children;
}

float Gaps(std::size_t count, float gap) {
  // The count is unsigned, so subtracting 1 from 0 would give a huge number.
  return count > 1 ? gap * (count - 1) : 0;
}

float Sum(const std::vector<float>& lengths, float gap) {
  return std::accumulate(lengths.begin(), lengths.end(), Gaps(lengths.size(), gap));
}

// One axis of a child placed by anchors. `content` measures it, and is called only where needed.
template <class Measure>
Span Anchor(const Extent& extent, Span room, const Measure& content) {
  // In a room of 100 with content 30 and no set length, before = 10 gives 30 units from 10, after
  // = 10 gives 30 units from 60, and both together stretch the child over the 80 between.
  const float free = room.length - Margins(extent);
  const bool oneAnchor = extent.before.has_value() != extent.after.has_value();
  const Kind kind = extent.length.kind;
  float length = Limit(extent, free);
  // A fixed length ignores the limits and the free room. If it is too long, the spare below is
  // negative, and a centred child sticks out equally on both sides.
  if (kind == Kind::Fixed) length = extent.length.value;
  // Content never gets more than the free room within the limits. With both anchors or none, an
  // unset length fills the room instead.
  if (kind == Kind::Content || (kind == Kind::Unset && oneAnchor)) length = std::min(content(), length);

  const Align align = !oneAnchor ? Align::Centre : extent.before ? Align::Start : Align::End;
  return {room.start + extent.before.value_or(0) + AlignedOffset(align, free - length), length};
}

// One child's part in a row or column, along the flow.
struct Claim {
  // What it asks for outright. A share asks for nothing here and has only its weight.
  float length = 0;
  float weight = 0;     // of a share
  bool yields = false;  // it can do with less than it asks
  // Belongs to the child; supplies the limits for shares and yielding lengths.
  const Extent* extent = nullptr;
};

// Shares out what is left of `room`, or takes what is missing from the claims that yield.
std::vector<float> Distribute(const std::vector<Claim>& claims, float room) {
  float weights = 0;
  float yielding = 0;
  for (const Claim& claim : claims) {
    // Afterwards room is what is left for the shares, or, if negative, what is missing.
    room -= claim.length;
    weights += claim.weight;
    if (claim.yields) yielding += claim.length;
  }
  // All yielding claims shrink by the same factor. With 60 that yields and 80 that doesn't in a
  // room of 120, 20 are missing, so 2/3 is kept and the 60 becomes 40.
  const float kept = room < 0 && yielding > 0 ? std::max(0.0f, 1 + room / yielding) : 1;

  std::vector<float> lengths;
  for (const Claim& claim : claims) {
    if (claim.weight > 0) {
      // Weights 1 and 2 split 90 into 30 and 60. Limits come after the split, and what they cut
      // off or add is not passed on to the others, so the sum may miss the room.
      lengths.push_back(Limit(*claim.extent, room * claim.weight / weights));
    } else {
      lengths.push_back(claim.yields ? Limit(*claim.extent, claim.length * kept) : claim.length);
    }
  }
  return lengths;
}

std::vector<Span> Justify(const std::vector<float>& lengths, Span room, float gap, Align justify) {
  // Never negative, so lengths that don't fit run over the end and not over the start.
  const float spare = std::max(0.0f, room.length - Sum(lengths, gap));
  // Three lengths of 20 in 100 with a gap of 5 leave 30 spare, so the gap grows to 20 and they
  // start at 0, 40 and 80. A single length stays at the start.
  if (justify == Align::Between && lengths.size() > 1) gap += spare / (lengths.size() - 1);
  float start = room.start + AlignedOffset(justify, spare);
  std::vector<Span> spans;
  for (const float length : lengths) {
    spans.push_back({start, length});
    start += length + gap;
  }
  return spans;
}

// Widths are settled first, then heights, since a text's height depends on its width.
class Placer {
 public:
  explicit Placer(unsigned pass) : pass_(pass) {}

  void Place(Element& element, Span across, Span down) {
    const Vec2 shift = element.properties.shift;
    // The shift comes after the arranging, so siblings don't make room for it. Positions grow
    // downwards, so a positive shift.y moves the element up.
    element.rect = {across.start + shift.x, down.start - shift.y, across.length, down.length};
    // Cleared here because only the row, column and grid methods set it again.
    element.overflows = false;
    if (element.children.empty()) return;
    if (element.Kind() == ElementKind::Scroll) return PlaceScrolled(element);

    const Rect inner = element.Inner();
    const Flow flow = element.properties.arrangement.flow;
    if (flow == Flow::Row) PlaceRow(element, inner);
    if (flow == Flow::Column) PlaceColumn(element, inner);
    if (flow == Flow::Grid) PlaceGrid(element, inner);
    // Children outside the flow get the whole inner room and lie over the arranged ones.
    for (Element* child : ActiveChildren(element, false)) PlaceAnchored(*child, inner);
  }

 private:
  Element::Measures& MeasuresOf(Element& element) const {
    // Results of another pass are thrown away at the first use in this one.
    if (element.measures.pass != pass_) element.measures = {.pass = pass_};
    return element.measures;
  }

  // The width at which nothing in it wraps.
  float NaturalWidth(Element& element) {
    const Extent& across = element.properties.across;
    if (across.length.kind == Kind::Fixed) return across.length.value;
    // The reference stays good while the children are measured, since the element's own measures
    // are already of this pass.
    std::optional<float>& known = MeasuresOf(element).naturalWidth;
    const Padding& pad = element.properties.arrangement.pad;
    if (!known) known = Limit(across, ContentWidth(element) + pad.left + pad.right);
    return *known;
  }

  float ContentWidth(Element& element) {
    const Arrangement& arrangement = element.properties.arrangement;
    // An element may have both text and children; the wider one counts.
    float widest = element.Block() ? element.Block()->Unwrapped().width : 0;
    std::vector<float> widths;
    for (Element* child : ActiveChildren(element, arrangement.flow != Flow::None)) {
      widths.push_back(NaturalWidth(*child) + Margins(child->properties.across));
      widest = std::max(widest, widths.back());
    }
    if (arrangement.flow == Flow::Row) return std::max(widest, Sum(widths, arrangement.gap.x));
    // All columns are as wide as the widest cell: three columns, a widest cell of 40 and a gap of
    // 10 make 140.
    if (arrangement.flow == Flow::Grid)
      return Sum(std::vector(arrangement.columns, widest), arrangement.gap.x);
    return widest;
  }

  float HeightAt(Element& element, float width) {
    const Extent& down = element.properties.down;
    if (down.length.kind == Kind::Fixed) return down.length.value;
    std::optional<Vec2>& known = MeasuresOf(element).heightAtWidth;
    // Only the latest width is remembered; asking for another one measures again and replaces it.
    if (!known || known->x != width) {
      const Padding& pad = element.properties.arrangement.pad;
      // The padding is taken off before wrapping and added again below, so that text wraps at the
      // width it really has.
      const float inner = width - pad.left - pad.right;
      const float content = std::max(TextHeight(element, inner), ChildrenHeight(element, inner));
      known = Vec2{width, Limit(down, content + pad.top + pad.bottom)};
    }
    return known->y;
  }

  static float TextHeight(Element& element, float width) {
    TextBlock* block = element.Block();
    if (!block) return 0;
    const TextLines& lines = element.properties.wrap ? block->Wrapped(width) : block->Unwrapped();
    return lines.sizeSum * element.properties.lineHeight;
  }

  float ChildrenHeight(Element& element, float width) {
    if (element.children.empty()) return 0;
    const Arrangement& arrangement = element.properties.arrangement;
    const Elements children = ActiveChildren(element, arrangement.flow != Flow::None);
    if (arrangement.flow == Flow::Grid)
      return Sum(GridLineHeights(element, children, width), arrangement.gap.y);

    // A child in a row may be narrower than its natural width, which makes its text higher, so the
    // row's widths must be shared out before any height is measured.
    const std::vector<float> widths =
        arrangement.flow == Flow::Row ? RowWidths(element, children, width) : std::vector<float>();
    std::vector<float> heights;
    for (std::size_t i = 0; i < children.size(); ++i) {
      Element& child = *children[i];
      // Only the length is used, so the room may start at 0.
      const float childWidth = widths.empty() ? AnchorAcross(child, {0, width}).length : widths[i];
      heights.push_back(HeightAt(child, childWidth) + Margins(child.properties.down));
    }
    if (arrangement.flow == Flow::Column) return Sum(heights, arrangement.gap.y);
    // In a row, or without a flow, the children don't stack, so the tallest one decides.
    return heights.empty() ? 0 : std::ranges::max(heights);
  }

  Span AnchorAcross(Element& child, Span room) {
    return Anchor(child.properties.across, room, [&] { return NaturalWidth(child); });
  }

  void PlaceAnchored(Element& child, Rect room) {
    const Span across = AnchorAcross(child, {room.x, room.w});
    // The height is measured at the width just settled.
    Place(child, across,
          Anchor(child.properties.down, {room.y, room.h}, [&] { return HeightAt(child, across.length); }));
  }

  void PlaceScrolled(Element& scroll) {
    // The first child is the view and covers the scroll element exactly.
    const Rect view = scroll.children.front()->rect = scroll.rect;
    // At least as high as the view, so the upper bound of the clamp below can't be negative.
    const float height = std::max(view.h, HeightAt(scroll.Content(), view.w));
    // Corrects a position left too far down when the content has shrunk: content of 250 in a view
    // of 100 scrolls from 0 to 150.
    scroll.scrolled = std::clamp(scroll.scrolled, 0.0f, height - view.h);
    Place(scroll.Content(), {view.x, view.w}, {view.y - scroll.scrolled, height});
  }

  std::vector<float> RowWidths(const Element& row, const Elements& children, float width) {
    std::vector<Claim> claims;
    for (Element* child : children) {
      const Extent& across = child->properties.across;
      if (across.length.kind == Kind::Share) {
        claims.push_back({0, across.length.value, false, &across});
      } else {
        // In a row all but fixed widths give way when room is short.
        claims.push_back({NaturalWidth(*child), 0, across.length.kind != Kind::Fixed, &across});
      }
    }
    return Distribute(claims, width - Gaps(children.size(), row.properties.arrangement.gap.x));
  }

  void PlaceRow(Element& row, Rect room) {
    const Arrangement& arrangement = row.properties.arrangement;
    const Elements children = ActiveChildren(row, true);
    const std::vector<float> widths = RowWidths(row, children, room.w);
    const std::vector<Span> spans = Justify(widths, {room.x, room.w}, arrangement.gap.x, arrangement.justify);
    // Compared with the whole rect and not the inner room, so running into the padding alone isn't
    // reported.
    row.overflows = Sum(widths, arrangement.gap.x) > row.rect.w + kSlack;
    for (std::size_t i = 0; i < children.size(); ++i) {
      const Extent& down = children[i]->properties.down;
      // The full room is what a share keeps; a fixed height replaces it, and anything else takes
      // its content's height up to this.
      float height = Limit(down, room.h);
      if (down.length.kind == Kind::Fixed) {
        height = down.length.value;
      } else if (down.length.kind != Kind::Share) {
        height = std::min(height, HeightAt(*children[i], widths[i]));
      }
      const float top = room.y + AlignedOffset(arrangement.items.value_or(Align::Centre), room.h - height);
      Place(*children[i], spans[i], {top, height});
    }
  }

  Claim ClaimInColumn(Element& child, float width) {
    const Extent& down = child.properties.down;
    if (down.length.kind == Kind::Share) return {0, down.length.value, false, &down};
    // Only scroll elements and those with text can do with less height. Others keep theirs, and
    // the column overflows instead.
    const bool shrinks = child.Kind() == ElementKind::Scroll || child.properties.text;
    return {HeightAt(child, width), 0, shrinks && down.length.kind != Kind::Fixed, &down};
  }

  void PlaceColumn(Element& column, Rect room) {
    const Arrangement& arrangement = column.properties.arrangement;
    const Elements children = ActiveChildren(column, true);
    std::vector<float> widths;
    std::vector<Claim> claims;
    for (Element* child : children) {
      // Flowing children have no anchors, so one with an unset width takes the full width of the
      // column.
      widths.push_back(AnchorAcross(*child, {room.x, room.w}).length);
      claims.push_back(ClaimInColumn(*child, widths.back()));
    }
    const std::vector<float> heights = Distribute(claims, room.h - Gaps(children.size(), arrangement.gap.y));
    const std::vector<Span> spans =
        Justify(heights, {room.y, room.h}, arrangement.gap.y, arrangement.justify);
    // Measured from the top of the inner room to the bottom of the rect, so the lower padding may
    // be used up first.
    column.overflows = Sum(heights, arrangement.gap.y) > column.rect.Bottom() - room.y + kSlack;
    for (std::size_t i = 0; i < children.size(); ++i) {
      const float left =
          room.x + AlignedOffset(arrangement.items.value_or(Align::Centre), room.w - widths[i]);
      Place(*children[i], {left, widths[i]}, spans[i]);
    }
  }

  static float CellWidth(const Arrangement& arrangement, float width) {
    // Three columns in 320 with a gap of 10 are 100 wide each.
    return (width - Gaps(arrangement.columns, arrangement.gap.x)) / arrangement.columns;
  }

  std::vector<float> GridLineHeights(const Element& grid, const Elements& cells, float width) {
    const Arrangement& arrangement = grid.properties.arrangement;
    std::vector<float> heights;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // The first cell opens a line, so back() always has something to refer to.
      if (i % arrangement.columns == 0) heights.push_back(0);
      const float cellWidth = AnchorAcross(*cells[i], {0, CellWidth(arrangement, width)}).length;
      // Margins are left out because cells in the flow have no anchors.
      heights.back() = std::max(heights.back(), HeightAt(*cells[i], cellWidth));
    }
    return heights;
  }

  void PlaceGrid(Element& grid, Rect room) {
    const Arrangement& arrangement = grid.properties.arrangement;
    const Elements cells = ActiveChildren(grid, true);
    std::vector<float> heights = GridLineHeights(grid, cells, room.w);
    // The first cell decides for the whole grid whether the lines share out the height.
    if (!cells.empty() && cells.front()->properties.down.length.kind == Kind::Share) {
      // Hidden cells count, so that a half-empty page keeps its cells' size.
      const std::size_t lines = (grid.children.size() + arrangement.columns - 1) / arrangement.columns;
      // Seven children in three columns count as three lines, so each gets a third of the room
      // after gaps, even if only one line is active.
      std::ranges::fill(heights, (room.h - Gaps(lines, arrangement.gap.y)) / lines);
    }
    const std::vector<Span> lines =
        Justify(heights, {room.y, room.h}, arrangement.gap.y, arrangement.justify);
    grid.overflows = Sum(heights, arrangement.gap.y) > grid.rect.Bottom() - room.y + kSlack;
    const float width = CellWidth(arrangement, room.w);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const Span line = lines[i / arrangement.columns];
      const float left = room.x + i % arrangement.columns * (width + arrangement.gap.x);
      // The cell is only the room: a child with a fixed size is centred in it, and one with unset
      // lengths fills it.
      PlaceAnchored(*cells[i], {left, line.start, width, line.length});
    }
  }

  unsigned pass_;
};

}  // namespace

void PlaceTree(Element& root, Rect rect, unsigned pass) {
  // The root takes the given rect as it is; its own lengths and limits are not consulted.
  Placer(pass).Place(root, {rect.x, rect.w}, {rect.y, rect.h});
}

float AlignedOffset(Align align, float spare) {
  // Start and Between give 0. A negative spare is allowed: Centre then sticks out on both sides,
  // and End over the start.
  return align == Align::Centre ? spare / 2 : align == Align::End ? spare : 0;
}

}  // namespace stillpeak::engine
