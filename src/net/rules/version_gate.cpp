#include "net/rules/version_gate.hpp"

#include "core/saturate.hpp"
#include "core/text.hpp"

namespace stillpeak {

std::int64_t VersionNumber(std::string_view version) {
  return ParseInt64(ReplaceAll(version, ".", "")).value_or(0);
}

bool IsTooOld(std::int64_t app, std::int64_t latest, int tolerance) {
  return SaturatingAdd(app, tolerance) < latest;
}

}  // namespace stillpeak
