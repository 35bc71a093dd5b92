#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace stillpeak {

// What a save file holds. A blob whose element is missing is left empty.
struct SaveFile {
  std::optional<std::string> player;
  std::optional<std::string> equipment;
  std::optional<std::string> bag;
  // False when the text is no save document. The blobs before the flaw are still given.
  bool wellFormed = false;
};

std::string WriteSaveFile(const std::string& player, const std::string& equipment, const std::string& bag);
SaveFile ReadSaveFile(std::string_view text);

}  // namespace stillpeak
