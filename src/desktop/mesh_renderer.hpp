#pragma once

#include "desktop/bitmap.hpp"
#include "desktop/mesh.hpp"

namespace stillpeak::desktop {

// The model turned by `yaw` degrees, lit and outlined in ink, above its shadow on a clear ground.
// It stands near the bottom of the picture, as large as its height and kStageWidth allow.
Bitmap RenderMesh(const Mesh& mesh, float yaw, int width, int height);

}  // namespace stillpeak::desktop
