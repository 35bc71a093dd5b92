/*
 * Reads the system clock in whole seconds, keeping no state.
 */
#include "server/clock.hpp"

#include <ctime>

namespace stillpeak::server {

std::int64_t SystemClock() {
  return std::time(nullptr);
}

}  // namespace stillpeak::server
