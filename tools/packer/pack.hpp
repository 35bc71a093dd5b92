#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace stillpeak::packer {

// Each resource's text by its path, such as "A_New_Config/Exp".
using Resources = std::map<std::string, std::string>;

// These throw SourceError at the first fault.

// The .table files of `folder`, with the formulas of its .formulas files.
Resources PackTableFolder(const std::filesystem::path& folder);
// The word lists and tips of `folder`, as blobs.
Resources PackTextFolder(const std::filesystem::path& folder);
// The server addresses of a settings file. The environment is not consulted, so every build packs the same
// bytes.
Resources PackServerAddresses(const std::filesystem::path& settingsFile);

// Writes <folder>/<path>.txt for each.
void WriteResources(const Resources& resources, const std::filesystem::path& folder);

}  // namespace stillpeak::packer
