#include "net/rules/save_file.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace stillpeak {
namespace {

bool Has(pugi::xml_node element, const char* attribute, std::string_view value) {
  return element.attribute(attribute).value() == value;
}

}  // namespace

// Blobs are base64, so they need no escaping and the document can be written without a tree.
std::string WriteSaveFile(const std::string& player, const std::string& equipment, const std::string& bag) {
  return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<PLAYER>
  <messages id="1">
    <contents Equipment="2">{}</contents>
    <mission Player="1">{}</mission>
    <mission Bag="3">{}</mission>
  </messages>
</PLAYER>
)",
                     equipment, player, bag);
}

SaveFile ReadSaveFile(std::string_view text) {
  pugi::xml_document document;
  const bool parsed = document.load_buffer(text.data(), text.size());
  const pugi::xml_node root = document.child("PLAYER");

  SaveFile file;
  file.wellFormed = parsed && root;
  for (const pugi::xml_node group : root) {
    if (!Has(group, "id", "1")) continue;
    for (const pugi::xml_node element : group) {
      if (Has(element, "Equipment", "2")) {
        file.equipment = element.child_value();
      } else if (Has(element, "Player", "1")) {
        file.player = element.child_value();
      } else if (Has(element, "Bag", "3")) {
        file.bag = element.child_value();
      }
    }
  }
  return file;
}

}  // namespace stillpeak
