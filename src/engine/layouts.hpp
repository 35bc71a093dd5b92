#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/blueprint.hpp"
#include "engine/theme.hpp"

namespace stillpeak::engine {

class Pictures;

// The theme and every layout of a folder (docs/layouts.md).
struct Layouts {
  // Throws std::runtime_error with file, line and cause at the first fault.
  static Layouts Read(const std::string& folder, const Pictures& pictures);

  Theme theme;
  // By path below the folder, without ".xml".
  std::map<std::string, std::shared_ptr<const Blueprint>, std::less<>> blueprints;
};

}  // namespace stillpeak::engine
