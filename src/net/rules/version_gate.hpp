#pragma once

#include <cstdint>
#include <string_view>

namespace stillpeak {

// The digits of a dotted version as one number: "1.10.0" is 1100. Anything else is 0.
std::int64_t VersionNumber(std::string_view version);

// Whether the app lags behind the latest version by more than `tolerance`.
bool IsTooOld(std::int64_t app, std::int64_t latest, int tolerance);

}  // namespace stillpeak
