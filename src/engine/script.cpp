/*
 * Scripts are made known by name here, so that a factory can be looked up from text, and each
 * script keeps its own list of named actions.
 */
#include "engine/script.hpp"

#include <map>

namespace stillpeak::engine {
namespace {

std::map<std::string, ScriptFactory, std::less<>>& Factories() {
  // Built on first use, so registrations during static initialisation work in whatever order the
  // source files come.
  static std::map<std::string, ScriptFactory, std::less<>> factories;
  return factories;
}

}  // namespace

void Script::Expose(std::string name, Node::Action action) {
  exposed_.emplace_back(std::move(name), std::move(action));
}

const Node::Action* Script::Exposed(std::string_view name) const {
  for (const auto& [exposedName, action] : exposed_) {
    if (exposedName == name) return &action;
  }
  return nullptr;
}

void RegisterScript(std::string name, ScriptFactory factory) {
  // A later registration under the same name replaces the earlier one.
  Factories()[std::move(name)] = factory;
}

ScriptFactory FindScriptFactory(std::string_view name) {
  const auto found = Factories().find(name);
  return found != Factories().end() ? found->second : nullptr;
}

}  // namespace stillpeak::engine
