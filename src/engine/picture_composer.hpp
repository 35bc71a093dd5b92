#pragma once

#include <string>

#include "engine/picture_manifest.hpp"

namespace stillpeak::engine {

// Turns an entry's drawing into plain SVG: nested drawings inlined, values and paints filled in.
std::string ComposePicture(const PictureManifest& manifest, const PictureEntry& entry);

}  // namespace stillpeak::engine
