/*
 * Loads and parses one XML file, keeping its raw text so that a byte offset can later be turned
 * into a line number for an error.
 */
#include "engine/layout_file.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

namespace stillpeak::engine {

LayoutFile::LayoutFile(std::string path) : path_(std::move(path)) {
  const std::ifstream stream(path_);
  if (!stream) FailAt(0, "the file cannot be read");
  text_ = (std::ostringstream() << stream.rdbuf()).str();

  const auto result = document_.load_string(text_.c_str(), pugi::parse_default | pugi::parse_trim_pcdata);
  if (!result) FailAt(result.offset, result.description());
  if (Root().next_sibling()) Fail(Root().next_sibling(), "a file holds one element");
}

void LayoutFile::Fail(pugi::xml_node at, std::string_view cause) const {
  FailAt(at.offset_debug(), cause);
}

void LayoutFile::FailAt(std::ptrdiff_t offset, std::string_view cause) const {
  const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
  throw LayoutError(fmt::format("{}:{}: {}", path_, std::count(text_.begin(), end, '\n') + 1, cause));
}

}  // namespace stillpeak::engine
