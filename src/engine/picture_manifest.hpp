#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

namespace stillpeak::engine {

// A parsed manifest file or drawing that can say where a fault lies.
class PictureFile {
 public:
  explicit PictureFile(std::filesystem::path path);

  pugi::xml_node Root() const { return document_.document_element(); }
  [[noreturn]] void Fail(pugi::xml_node node, std::string_view cause) const;

 private:
  [[noreturn]] void FailAt(std::ptrdiff_t offset, std::string_view cause) const;

  std::filesystem::path path_;
  pugi::xml_document document_;
};

using PictureValues = std::map<std::string, std::string, std::less<>>;

// The <picture> element that answers a path, and which of its listed values apply.
struct PictureEntry {
  const PictureFile* file = nullptr;
  pugi::xml_node node;
  std::size_t variant = 0;
  std::size_t frame = 0;

  // The attributes of the element and of the families around it, outermost first.
  std::vector<PictureValues> Values() const;
};

// All paths made of a prefix and a number from `first` to `last`; they share one picture.
struct PictureBand {
  std::string prefix;
  int first = 0;
  int last = 0;
  PictureEntry entry;
};

struct PictureManifest {
  static constexpr std::array<std::string_view, 3> kTones = {"light", "mid", "dark"};
  using Ramp = std::array<std::string, kTones.size()>;

  explicit PictureManifest(std::filesystem::path pictureFolder);
  const PictureEntry* Find(std::string_view path) const;

  std::filesystem::path folder;
  std::map<std::filesystem::path, PictureFile> files;
  std::map<std::string, Ramp, std::less<>> ramps;
  std::map<std::string, pugi::xml_node, std::less<>> paints;
  std::map<std::string, pugi::xml_node, std::less<>> palettes;
  std::unordered_map<std::string, PictureEntry> entries;
  std::vector<PictureBand> bands;
};

std::vector<std::string_view> SplitPictureList(std::string_view list, char separator);

// A whole number written without sign or leading zeros.
std::optional<int> PlainNumber(std::string_view text);

}  // namespace stillpeak::engine
