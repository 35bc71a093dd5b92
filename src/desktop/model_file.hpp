#pragma once

#include <filesystem>

#include "desktop/mesh.hpp"

namespace stillpeak::desktop {

// Builds the model that a .model file describes (docs/models.md).
// Throws std::runtime_error with file, line and cause.
Mesh ReadModel(const std::filesystem::path& file);

}  // namespace stillpeak::desktop
