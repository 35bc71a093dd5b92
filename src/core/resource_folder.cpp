/*
 * Locates the resources through Linux's /proc, whatever the working directory is.
 */
#include "core/resource_folder.hpp"

namespace stillpeak {

std::filesystem::path ResourceFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "stillpeak";
}

}  // namespace stillpeak
