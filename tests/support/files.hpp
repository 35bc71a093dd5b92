#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace stillpeak {

// Empty when the file is missing.
inline std::string ReadFile(const std::filesystem::path& file) {
  std::stringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The contents of the folder's files whose names contain `part`.
inline std::vector<std::string> FilesNamed(const std::filesystem::path& folder, std::string_view part) {
  std::vector<std::string> contents;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().filename().string().find(part) != std::string::npos) contents.push_back(ReadFile(file));
  }
  return contents;
}

}  // namespace stillpeak
