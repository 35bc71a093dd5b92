/*
 * Turns the content folder into resource texts keyed by path, and writes them out. For tables, the
 * formulas are read first, then the item catalogue, then the other tables, as each stage needs the
 * one before. Word lists and tips are joined into one text each and encoded by Finished. Nothing
 * reaches the disk until WriteResources is called.
 */
#include "packer/pack.hpp"

#include <fstream>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "core/blob.hpp"
#include "packer/source_file.hpp"
#include "packer/table.hpp"

namespace stillpeak::packer {
namespace {

namespace fs = std::filesystem;

// Packed first, so that the other tables can be checked against its ids.
constexpr std::string_view kCatalogueFile = "items.table";

// A directory is listed in no particular order; the sorted set makes it the same on each run,
// which matters for formulas that use those of an earlier file. Subfolders are not searched.
std::set<fs::path> FilesOf(const fs::path& folder, std::string_view extension) {
  std::set<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == extension) {
      files.insert(entry.path());
    }
  }
  return files;
}

std::string Finished(std::string text, const fs::path& file) {
  if (text.empty()) {
    throw SourceError(fmt::format("{}: the file is empty", file.string()));
  }
  // Both callers end each entry with a separator or line break, so "a^b^" becomes "a^b" here. The
  // check above ensures there is a character to drop.
  text.pop_back();
  return EncryptionCode::CompressString1(text);
}

std::string PackWords(const fs::path& file, char separator) {
  std::string text;
  for (const SourceLine& line : ReadSourceLines(file)) {
    std::istringstream words(line.text);
    for (std::string word; words >> word;) {
      // A separator inside a word would make it count as two once the words are joined.
      if (word.find(separator) != std::string::npos) {
        throw SourceError(fmt::format("{}: \"{}\" contains the separator '{}'", line.place, word, separator));
      }
      text += word + separator;
    }
  }
  return Finished(std::move(text), file);
}

std::string PackTip(const fs::path& file) {
  std::string text;
  for (const SourceLine& line : ReadSourceLines(file)) {
    // Lines arrive trimmed and without blank or comment lines, so a tip can't contain indentation
    // or an empty line.
    text += line.text + '\n';
  }
  return Finished(std::move(text), file);
}

}  // namespace

Resources PackTableFolder(const fs::path& folder) {
  Formulas formulas;
  for (const fs::path& file : FilesOf(folder, ".formulas")) {
    formulas.Read(file);
  }
  Resources resources;
  const auto add = [&](const std::vector<PackedTable>& tables) {
    for (const PackedTable& table : tables) {
      // emplace leaves an existing entry alone, so without this check the second table would be
      // lost unnoticed.
      if (!resources.emplace(table.resource, table.text).second) {
        throw SourceError(fmt::format("{}: {} is declared twice", table.place, table.resource));
      }
    }
  };
  const std::vector<PackedTable> catalogue = PackTables(folder / kCatalogueFile, formulas, {});
  add(catalogue);
  // The keys of the first catalogue table are the item ids that the other tables are checked
  // against.
  const ItemIds items = catalogue.empty() ? ItemIds{} : catalogue.front().keys;
  for (const fs::path& file : FilesOf(folder, ".table")) {
    // The catalogue is already added; packing it again would report its resources as declared
    // twice.
    if (file.filename() != kCatalogueFile) {
      add(PackTables(file, formulas, items));
    }
  }
  return resources;
}

Resources PackTextFolder(const fs::path& folder) {
  Resources resources;
  resources["ConfigOther/Names"] = PackWords(folder / "role_names.txt", '^');
  resources["ConfigOther/BlockingWords"] = PackWords(folder / "blocked_words.txt", ',');
  resources["ConfigOther/T14"] = PackTip(folder / "rank_list_refusal.txt");
  resources["ConfigOther/T15"] = PackTip(folder / "defiance_pill_gift.txt");
  return resources;
}

void WriteResources(const Resources& resources, const fs::path& folder) {
  for (const auto& [path, text] : resources) {
    // The path can contain folders: "ConfigOther/Names" becomes ConfigOther/Names.txt below
    // `folder`, so the parent is created first.
    const fs::path file = folder / (path + ".txt");
    fs::create_directories(file.parent_path());
    // Binary mode keeps line breaks as single bytes on Windows too.
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Closing flushes the buffer, so a write that fails only at the end still shows in the check
    // below.
    out.close();
    if (!out) {
      throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
  }
}

}  // namespace stillpeak::packer
