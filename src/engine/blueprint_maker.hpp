#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/blueprint.hpp"
#include "engine/theme.hpp"

namespace stillpeak::engine {

class Pictures;

// Turns one element's tag and attributes into a blueprint. Faulty input throws std::invalid_argument.
class BlueprintMaker {
 public:
  using Children = decltype(Blueprint::children);

  BlueprintMaker(const Theme& theme, const Pictures& pictures) : theme_(theme), pictures_(pictures) {}

  // Where an attribute comes twice the later holds, but styles add up.
  Blueprint Make(std::string_view tag, const Attributes& attributes, Children children);

 private:
  const Blueprint& Styled(std::string_view tag, const std::string& styles);
  void Apply(Blueprint& blueprint, const std::string& name, const std::string& value) const;

  const Theme& theme_;
  const Pictures& pictures_;
  std::map<std::string, Blueprint> styled_;  // by tag and styles; most elements share a few
};

}  // namespace stillpeak::engine
