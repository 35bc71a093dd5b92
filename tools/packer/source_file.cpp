/*
 * Reads content files into trimmed lines that remember where they came from, and provides the
 * trimming and splitting used by the parsers.
 */
#include "packer/source_file.hpp"

#include <fstream>

#include <fmt/core.h>

namespace stillpeak::packer {

std::vector<SourceLine> ReadSourceLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    throw SourceError(fmt::format("{}: cannot be read", file.string()));
  }
  std::vector<SourceLine> lines;
  std::string line;
  // Skipped lines are counted too, so the number matches the file.
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string_view text = Trimmed(line);
    if (!text.empty() && !text.starts_with('#')) {
      // Trimmed returns a view into `line`, so a different start means that leading blanks were
      // cut.
      lines.push_back(
          {fmt::format("{}:{}", file.string(), number), std::string(text), text.data() != line.data()});
    }
  }
  return lines;
}

std::string_view Trimmed(std::string_view text) {
  // The '\r' lets files with Windows line ends read the same elsewhere.
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> SplitTrimmed(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const std::size_t end = text.find(separator);
    // Empty pieces are kept: "a,,b" gives three, and an empty text gives one.
    pieces.emplace_back(Trimmed(text.substr(0, end)));
    if (end == std::string_view::npos) {
      return pieces;
    }
    text.remove_prefix(end + 1);
  }
}

}  // namespace stillpeak::packer
