#pragma once

#include <cstdio>
#include <string_view>

namespace stillpeak::server {

// One line on standard error. Never give it anything that a request carried.
inline void Log(std::string_view line) {
  std::fprintf(stderr, "stillpeak-server: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace stillpeak::server
