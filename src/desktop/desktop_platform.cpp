/*
 * Builds the data folder before the two stores that work through it, and saves the screen through
 * it as a PNG.
 */
#include "desktop/desktop_platform.hpp"

namespace stillpeak::desktop {

DesktopPlatform::DesktopPlatform(const PlatformOptions& options)
    : kind_(options.kind),
      folder_(options.dataFolder, *options.fileCalls),
      preferences_(folder_, "preferences.json", StoredValues::Place::File),
      credentials_(folder_, "credentials.json", options.credentials) {}

bool DesktopPlatform::CaptureScreen(const std::string& path) {
  // No screen source and a failed encoding both end as an empty string, which is not written.
  const std::string png = screen_ ? screen_().Png() : "";
  return !png.empty() && folder_.Write(path, png);
}

}  // namespace stillpeak::desktop
