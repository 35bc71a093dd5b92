/*
 * Answers questions about picture paths from a manifest that is read once, on construction. A
 * picture is composed anew at each request. Lists of paths join the single entries, which come in
 * no useful order, with paths made up from the bands, so they are sorted before they are returned.
 */
#include "engine/pictures.hpp"

#include <algorithm>

#include "engine/picture_composer.hpp"
#include "engine/picture_manifest.hpp"

namespace stillpeak::engine {
namespace {

// Orders by the text before a closing number, then by that number: "Frame2" comes before "Frame10".
bool NaturallyBefore(std::string_view left, std::string_view right) {
  const auto key = [](std::string_view path) {
    // With equal text in front, the shorter path has the shorter and so smaller number, as long as
    // there are no leading zeros. The path itself comes last to settle ties.
    return std::tuple(path.substr(0, path.find_last_not_of("0123456789") + 1), path.size(), path);
  };
  return key(left) < key(right);
}

bool LiesDirectlyIn(std::string_view path, std::string_view folder) {
  // The last slash must come right after the folder: "UI/Prop" takes "UI/Prop/1", but neither
  // "UI/Prop/1/2" nor "UI/Property/1".
  return path.starts_with(folder) && path.rfind('/') == folder.size();
}

}  // namespace

Pictures::Pictures(const std::filesystem::path& folder)
    : manifest_(std::make_shared<PictureManifest>(folder)) {}

bool Pictures::Has(std::string_view path) const {
  return manifest_->Find(path) != nullptr;
}

std::optional<std::string> Pictures::Svg(std::string_view path) const {
  const auto* entry = manifest_->Find(path);
  if (!entry) return std::nullopt;
  return ComposePicture(*manifest_, *entry);
}

std::vector<std::string> Pictures::Folder(std::string_view folder) const {
  if (folder.ends_with('/')) folder.remove_suffix(1);
  std::vector<std::string> paths;
  for (const auto& [path, entry] : manifest_->entries) {
    if (LiesDirectlyIn(path, folder)) paths.push_back(path);
  }
  for (const auto& band : manifest_->bands) {
    if (!LiesDirectlyIn(band.prefix, folder)) continue;
    for (int number = band.first; number <= band.last; ++number)
      paths.push_back(band.prefix + std::to_string(number));
  }
  std::ranges::sort(paths, NaturallyBefore);
  // A path may be both listed singly and covered by a band; sorting has put such twins side by
  // side.
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

std::vector<std::string> Pictures::Samples() const {
  std::vector<std::string> paths;
  for (const auto& [path, entry] : manifest_->entries) paths.push_back(path);
  // The numbers of a band share one picture, so its last number stands for them all.
  for (const auto& band : manifest_->bands) paths.push_back(band.prefix + std::to_string(band.last));
  std::ranges::sort(paths, NaturallyBefore);
  return paths;
}

}  // namespace stillpeak::engine
