/*
 * Hands out the version text and editor flag that the build defines.
 */
#include "app/version.hpp"

namespace stillpeak {

const char* Version() {
  return STILLPEAK_VERSION;
}

bool IsEditorBuild() {
  return STILLPEAK_EDITOR;
}

}  // namespace stillpeak
