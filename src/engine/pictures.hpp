#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stillpeak::engine {

struct PictureManifest;

// The pictures behind resource paths such as "UI/Prop/70101". A manifest gives each path a drawing
// and the values to fill it with; docs/pictures.md describes both.
class Pictures {
 public:
  // Reads the manifest. Throws std::runtime_error naming the file, the line and the cause.
  explicit Pictures(const std::filesystem::path& folder);

  bool Has(std::string_view path) const;

  // The finished SVG document, or nothing for an unknown path. Throws like the constructor when a
  // drawing is missing or faulty.
  std::optional<std::string> Svg(std::string_view path) const;

  // The paths directly in a folder, in natural order: the frames of a flip-book.
  std::vector<std::string> Folder(std::string_view folder) const;

  // One path for each different picture.
  std::vector<std::string> Samples() const;

 private:
  std::shared_ptr<const PictureManifest> manifest_;
};

}  // namespace stillpeak::engine
