/*
 * Splits a line into words and hands them out through one position that all the readers share, so
 * each starts where the last one stopped. Colour words are looked up in a palette first and read
 * as hex after that.
 */
#include "desktop/model_line.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

#include <glm/common.hpp>

#include "engine/color.hpp"

namespace stillpeak::desktop {

ModelLine::ModelLine(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  // Only a "#" standing alone starts a remark, so "#ff8800" is still read as a colour.
  for (std::string word; stream >> word && word != "#";) words_.push_back(word);
}

std::string ModelLine::Word() {
  if (AtEnd()) throw std::invalid_argument("the line ends too early");
  return words_[next_++];
}

std::vector<float> ModelLine::Numbers() {
  std::vector<float> numbers;
  for (; !AtEnd(); ++next_) {
    const std::string& word = words_[next_];
    float number = 0;
    // The whole word must be a number; "3x" ends the run and stays unread for the caller.
    if (std::from_chars(word.data(), word.data() + word.size(), number).ptr != word.data() + word.size())
      break;
    numbers.push_back(number);
  }
  return numbers;
}

float ModelLine::Number() {
  const std::vector<float> numbers = Numbers();
  // The whole run is taken, so a second number is a fault and not a leftover.
  if (numbers.size() != 1) throw std::invalid_argument("one number is expected");
  return numbers[0];
}

glm::vec3 ModelLine::Triple() {
  const std::vector<float> numbers = Numbers();
  if (numbers.size() == 1) return glm::vec3(numbers[0]);
  if (numbers.size() != 3) throw std::invalid_argument("one or three numbers are expected");
  return {numbers[0], numbers[1], numbers[2]};
}

Palette ModelLine::Colors(const Palette& known) {
  Palette colors;
  while (!AtEnd() && words_[next_].find('=') != std::string::npos) {
    const std::string word = Word();
    const std::size_t sign = word.find('=');
    // Looked up among the known colours only, so a name set earlier on the same line is not seen
    // here.
    colors[word.substr(0, sign)] = ReadModelColor(word.substr(sign + 1), known);
  }
  return colors;
}

glm::vec3 ReadModelColor(const std::string& word, const Palette& palette) {
  // The last sign is peeled off first and applied last, so signs work from left to right. One "+"
  // takes a channel of 0.5 to 0.61.
  if (word.ends_with('+'))
    return glm::mix(ReadModelColor(word.substr(0, word.size() - 1), palette), glm::vec3(1), 0.22f);
  if (word.ends_with('-'))
    return ReadModelColor(word.substr(0, word.size() - 1), palette) * glm::vec3(0.76f, 0.74f, 0.82f);
  if (const auto named = palette.find(word); named != palette.end()) return named->second;
  const auto color = engine::ParseHexColor(word);
  if (!color) throw std::invalid_argument("unknown colour \"" + word + "\"");
  return glm::vec3(color->r, color->g, color->b) / 255.f;
}

}  // namespace stillpeak::desktop
