#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace stillpeak::desktop {

using Palette = std::map<std::string, glm::vec3>;

// The words of one line of a model file, taken from the left. Faults are thrown as std::invalid_argument.
class ModelLine {
 public:
  explicit ModelLine(std::string text);

  bool AtEnd() const { return next_ == words_.size(); }
  std::string Word();
  // All the numbers that come next.
  std::vector<float> Numbers();
  float Number();
  // Three numbers, or one for all three.
  glm::vec3 Triple();
  // The name=colour words that come next.
  Palette Colors(const Palette& known);

 private:
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

// "#RRGGBB" or a name; each "+" after it lightens and each "-" darkens.
glm::vec3 ReadModelColor(const std::string& word, const Palette& palette);

}  // namespace stillpeak::desktop
