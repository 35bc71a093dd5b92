#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace stillpeak::packer {

// A fault in the content. By the time it leaves the packer, its message starts with "file:line: ".
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct SourceLine {
  std::string place;  // "file:line"
  std::string text;   // trimmed
  bool indented = false;
};

// The lines of a file that are neither blank nor comments (a "#" first).
std::vector<SourceLine> ReadSourceLines(const std::filesystem::path& file);

std::string_view Trimmed(std::string_view text);
std::vector<std::string> SplitTrimmed(std::string_view text, char separator);

// Runs `step` and puts `context` before the message of any SourceError it throws.
template <class Step>
auto Within(std::string_view context, Step step) {
  try {
    return step();
  } catch (const SourceError& error) {
    throw SourceError(std::string(context) + ": " + error.what());
  }
}

}  // namespace stillpeak::packer
