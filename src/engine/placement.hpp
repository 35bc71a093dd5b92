#pragma once

#include "engine/geometry.hpp"
#include "engine/properties.hpp"

namespace stillpeak::engine {

struct Element;

// Gives `root` and every active element below it a rectangle (docs/layouts.md, "Placement").
// `pass` must differ from the last call's: it tells fresh measures from stale ones.
void PlaceTree(Element& root, Rect rect, unsigned pass);

// Where something starts within `spare` units of free room.
float AlignedOffset(Align align, float spare);

}  // namespace stillpeak::engine
