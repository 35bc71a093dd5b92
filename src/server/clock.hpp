#pragma once

#include <cstdint>
#include <functional>

namespace stillpeak::server {

// Tells the Unix time in seconds. The server calls it from several threads at once.
using Clock = std::function<std::int64_t()>;

std::int64_t SystemClock();

}  // namespace stillpeak::server
