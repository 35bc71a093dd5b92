#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace stillpeak::engine {

// Says "file:line: cause".
class LayoutError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One parsed XML file that can name the line of any of its elements.
class LayoutFile {
 public:
  explicit LayoutFile(std::string path);

  pugi::xml_node Root() const { return document_.document_element(); }
  [[noreturn]] void Fail(pugi::xml_node at, std::string_view cause) const;

 private:
  [[noreturn]] void FailAt(std::ptrdiff_t offset, std::string_view cause) const;

  std::string path_;
  std::string text_;
  pugi::xml_document document_;
};

}  // namespace stillpeak::engine
