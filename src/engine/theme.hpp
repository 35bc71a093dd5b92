#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/color.hpp"
#include "engine/properties.hpp"

namespace stillpeak::engine {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// The pieces between separators, without empty ones.
std::vector<std::string> SplitList(std::string_view text, char separator);

// Named colours and styles, and the meaning of every attribute. Faulty input throws std::invalid_argument.
class Theme {
 public:
  void DefineColor(const std::string& name, std::string_view value);
  void DefineStyle(const std::string& name, Attributes attributes);

  // A name or a hexadecimal colour.
  std::optional<Color> FindColor(std::string_view text) const;
  bool HasStyle(std::string_view name) const { return styles_.contains(name); }

  void ApplyStyles(Properties& properties, std::string_view names) const;
  void ApplyAttribute(Properties& properties, std::string_view name, std::string_view value) const;

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Attributes, std::less<>> styles_;
};

}  // namespace stillpeak::engine
