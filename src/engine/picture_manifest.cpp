/*
 * Reads a folder of XML manifest files into tables and answers picture paths from them.
 * Construction parses all the files, then a reader for each one fills the shared tables, spreading
 * a picture's path list into single entries and number bands. Entries point back into the parsed
 * files, so they are usable only as long as the manifest that owns both. The attribute values are
 * not worked out while reading but on request, by climbing from the picture's element through the
 * families around it.
 */
#include "engine/picture_manifest.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

namespace stillpeak::engine {
namespace {

// The index wraps round, so a single value serves every index and in "a;b" index 3 gives "b". A
// split list has at least one item, so the remainder is always defined.
std::string_view Pick(std::string_view list, char separator, std::size_t index) {
  const auto items = SplitPictureList(list, separator);
  return items[index % items.size()];
}

// The two ends of "1..12" or "0-49", or nothing when the text is no such range.
std::optional<std::pair<int, int>> Range(std::string_view text, std::string_view mark) {
  const auto at = text.find(mark);
  if (at == std::string_view::npos) return std::nullopt;
  const auto first = PlainNumber(text.substr(0, at));
  const auto last = PlainNumber(text.substr(at + mark.size()));
  // A word with a hyphen ends up here, and ReadPicture then takes it as a plain name.
  if (!first || !last) return std::nullopt;
  return std::pair(*first, *last);
}

// Reads one file into the shared manifest. The file must stay where it is, because each entry
// keeps its address.
class ManifestReader {
 public:
  ManifestReader(PictureManifest& manifest, const PictureFile& file) : manifest_(manifest), file_(file) {}

  void ReadChildren(pugi::xml_node parent) {
    for (const auto node : parent.children()) {
      const std::string_view kind = node.name();
      if (kind == "picture") {
        ReadPicture(node);
      } else if (kind == "family") {
        // A family adds nothing to the paths; its attributes come in later, through
        // PictureEntry::Values.
        ReadChildren(node);
      } else if (kind == "ramp") {
        ReadRamp(node);
      } else if (kind == "paint") {
        // Kept as the element inside, which the composer writes out as the definition; a palette
        // is kept whole for its attributes.
        Define(manifest_.paints, node, node.first_child());
      } else if (kind == "palette") {
        Define(manifest_.palettes, node, node);
      } else {
        file_.Fail(node, fmt::format("unknown element <{}>", kind));
      }
    }
  }

 private:
  template <class Map, class Value>
  void Define(Map& map, pugi::xml_node node, Value value) {
    // The tables are shared by all files, so a name must be unique for its kind across the whole
    // manifest.
    const std::string name = node.attribute("name").value();
    if (!map.emplace(name, std::move(value)).second)
      file_.Fail(node, fmt::format("\"{}\" is defined twice", name));
  }

  void ReadRamp(pugi::xml_node node) {
    // The order must be that of kTones: light, mid, dark. A doubled space makes an extra empty
    // item and so fails the count.
    const auto colours = SplitPictureList(node.attribute("colours").value(), ' ');
    PictureManifest::Ramp ramp;
    if (colours.size() != ramp.size()) file_.Fail(node, "a ramp has three colours");
    std::ranges::copy(colours, ramp.begin());
    Define(manifest_.ramps, node, ramp);
  }

  void ReadPicture(pugi::xml_node node) {
    const std::string_view path = node.attribute("path").value();
    PictureEntry entry{&file_, node};
    const auto open = path.find('{');
    if (open == std::string_view::npos) return Add(std::string(path), entry);
    if (!path.ends_with('}')) file_.Fail(node, "a list in braces must end the path");

    const std::string prefix(path.substr(0, open));
    // In "P/{a,3..5,10-19}" the name a has variant 0, the numbers 3 to 5 have variants 1 to 3, and
    // the whole band shares variant 4.
    for (const auto item : SplitPictureList(path.substr(open + 1, path.size() - open - 2), ',')) {
      if (const auto each = Range(item, "..")) {
        for (int number = each->first; number <= each->second; ++number, ++entry.variant) {
          Add(prefix + std::to_string(number), entry);
        }
        // The range has already moved the variant on, once for each number, so the step below must
        // be skipped.
        continue;
      }
      if (const auto band = Range(item, "-")) {
        manifest_.bands.push_back({prefix, band->first, band->second, entry});
      } else {
        Add(prefix + std::string(item), entry);
      }
      ++entry.variant;
    }
  }

  void Add(const std::string& path, PictureEntry entry) {
    // A missing attribute reads as 0 and gives one entry at the path itself. With frames="3" there
    // are entries only at path/1 to path/3, holding frames 0 to 2.
    const std::size_t frames = entry.node.attribute("frames").as_uint();
    if (frames == 0) Insert(path, entry);
    for (; entry.frame < frames; ++entry.frame) Insert(path + '/' + std::to_string(entry.frame + 1), entry);
  }

  void Insert(const std::string& path, const PictureEntry& entry) {
    if (!manifest_.entries.emplace(path, entry).second) {
      file_.Fail(entry.node, fmt::format("\"{}\" is listed twice", path));
    }
  }

  PictureManifest& manifest_;
  const PictureFile& file_;
};

}  // namespace

// The items are views into the given text, which must outlive them. Leading spaces are dropped,
// trailing ones kept. An empty text gives one empty item, and "a," gives "a" and an empty one.
std::vector<std::string_view> SplitPictureList(std::string_view list, char separator) {
  std::vector<std::string_view> items;
  for (std::size_t start = 0; start <= list.size();) {
    const auto end = std::min(list.find(separator, start), list.size());
    auto item = list.substr(start, end - start);
    item.remove_prefix(std::min(item.find_first_not_of(' '), item.size()));
    items.push_back(item);
    start = end + 1;
  }
  return items;
}

std::optional<int> PlainNumber(std::string_view text) {
  // Each number has just one accepted spelling, the one std::to_string writes: "0" and "7" pass,
  // "07" and "-7" don't.
  if (text.empty() || text[0] == '-' || (text[0] == '0' && text.size() > 1)) return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Refuses trailing characters, as in "7a", and numbers too large for an int.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

PictureFile::PictureFile(std::filesystem::path path) : path_(std::move(path)) {
  const auto result = document_.load_file(path_.c_str());
  if (!result) FailAt(result.offset, result.description());
}

void PictureFile::Fail(pugi::xml_node node, std::string_view cause) const {
  FailAt(node.offset_debug(), cause);
}

void PictureFile::FailAt(std::ptrdiff_t offset, std::string_view cause) const {
  std::ifstream text(path_, std::ios::binary);
  int line = 1;
  for (; offset > 0; --offset) line += text.get() == '\n';
  throw std::runtime_error(fmt::format("{}:{}: {}", path_.string(), line, cause));
}

std::vector<PictureValues> PictureEntry::Values() const {
  std::vector<PictureValues> levels;
  for (auto level = node; level != file->Root(); level = level.parent()) {
    // Inserting at the front while climbing puts the outermost family first. The root element is
    // left out.
    auto& values = *levels.emplace(levels.begin());
    for (const auto attribute : level.attributes()) {
      // Variants are split first, then frames: "red;blue|green" gives blue for variant 0, frame 1,
      // and green for every frame of variant 1.
      values[attribute.name()] = Pick(Pick(attribute.value(), '|', variant), ';', frame);
    }
    values.erase("path");
  }
  return levels;
}

PictureManifest::PictureManifest(std::filesystem::path pictureFolder) : folder(std::move(pictureFolder)) {
  for (const auto& found : std::filesystem::directory_iterator(folder / "manifest")) {
    if (found.path().extension() == ".xml") files.try_emplace(found.path(), found.path());
  }
  // Map elements keep their address, so the entries may point at these files.
  for (const auto& [path, file] : files) ManifestReader(*this, file).ReadChildren(file.Root());
}

const PictureEntry* PictureManifest::Find(std::string_view path) const {
  // A path listed singly wins over a band that covers it; among bands the first one read wins.
  if (const auto found = entries.find(std::string(path)); found != entries.end()) return &found->second;
  for (const auto& band : bands) {
    if (!path.starts_with(band.prefix)) continue;
    const auto number = PlainNumber(path.substr(band.prefix.size()));
    if (number && *number >= band.first && *number <= band.last) return &band.entry;
  }
  return nullptr;
}

}  // namespace stillpeak::engine
