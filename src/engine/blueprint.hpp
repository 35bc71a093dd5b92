#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/properties.hpp"
#include "engine/script.hpp"

namespace stillpeak::engine {

enum class ElementKind { Plain, Bar, Button, Toggle, Slider, Input, Scroll };

// An element as a layout describes it, with templates, repeats and styles worked out.
struct Blueprint {
  ElementKind kind = ElementKind::Plain;
  std::string name;
  Properties properties;
  std::string model;  // resource path of a 3D model to show
  std::vector<ScriptFactory> scripts;
  std::map<std::string, std::string, std::less<>> data;
  std::vector<std::shared_ptr<const Blueprint>> children;
};

}  // namespace stillpeak::engine
