/*
 * Packs two addresses from a TOML settings file into a single resource. Each is encoded on its
 * own, and the results are joined with '^'. A syntax error is rethrown as a SourceError with file
 * and line, like other content faults.
 */
#include <fmt/core.h>
#include <toml++/toml.h>

#include "core/blob.hpp"
#include "packer/pack.hpp"
#include "packer/source_file.hpp"

namespace stillpeak::packer {

Resources PackServerAddresses(const std::filesystem::path& settingsFile) {
  toml::table settings;
  try {
    settings = toml::parse_file(settingsFile.string());
  } catch (const toml::parse_error& error) {
    throw SourceError(
        fmt::format("{}:{}: {}", settingsFile.string(), error.source().begin.line, error.description()));
  }
  const auto blobOf = [&](std::string_view key) {
    const std::optional<std::string> address = settings[key].value<std::string>();
    // The value is empty both for a missing key and for one that isn't a string.
    if (!address) {
      throw SourceError(fmt::format("{}: {} must be a text", settingsFile.string(), key));
    }
    return EncryptionCode::CompressString1(*address);
  };
  const std::string base = blobOf("server_url");
  return {{"ConfigOther/T12", base + "^" + blobOf("ios_replaced_url")}};
}

}  // namespace stillpeak::packer
