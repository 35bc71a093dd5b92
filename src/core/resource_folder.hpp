#pragma once

#include <filesystem>

namespace stillpeak {

// Where the build gathers the resources: share/stillpeak beside the running program's bin folder.
std::filesystem::path ResourceFolder();

}  // namespace stillpeak
