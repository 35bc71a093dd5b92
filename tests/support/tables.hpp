#pragma once

#include <map>
#include <string>

#include "core/blob.hpp"
#include "core/load_config.hpp"

namespace stillpeak {

// The tables that ship with the game.
inline const LoadConfig& ShippedTables() {
  static const LoadConfig tables(ReadPackedResource);
  return tables;
}

// Tables with the given texts, by the last part of their resource path ("Exp", "Prop", "Names"); all others
// are empty. Texts that are packed as blobs are given in the clear.
inline LoadConfig FixtureTables(const std::map<std::string, std::string>& texts = {}) {
  return LoadConfig([&](const std::string& path) {
    const auto found = texts.find(path.substr(path.find('/') + 1));
    const std::string text = found != texts.end() ? found->second : "";
    return path.starts_with("ConfigOther/") ? EncryptionCode::CompressString1(text) : text;
  });
}

}  // namespace stillpeak
