#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "packer/expression.hpp"

namespace stillpeak::packer {

// The named formulas and word lists of the content. A formula can use only those defined before it.
class Formulas {
 public:
  struct Definition {
    std::size_t parameterCount = 0;
    Expression body;
  };

  // Adds each "name(parameters) = expression" and "name = [word, word]" of a file.
  void Read(const std::filesystem::path& file);

  // The result refers to this object's definitions and must not outlive it.
  Expression Parse(std::string_view text, const std::vector<std::string>& parameters) const;

  const Definition& Formula(const std::string& name) const;
  const std::vector<std::string>& Words(const std::string& name) const;

 private:
  void Define(std::string_view statement);

  std::map<std::string, Definition> formulas_;
  std::map<std::string, std::vector<std::string>> words_;
};

}  // namespace stillpeak::packer
