/*
 * Builds the settings in layers, where a later layer replaces only the keys it names: the shipped
 * defaults, for a game the addresses of its build, then an optional file, then environment
 * variables. One key table drives files and environment alike and fixes whether a key takes a text
 * or a switch. Errors leave as SettingsError.
 */
#include "protocol/settings.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <variant>

#include <fmt/core.h>
#include <toml++/toml.h>

#include "core/blob.hpp"
#include "core/load_config.hpp"
#include "core/resource_folder.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

// The same name is used for the defaults in the resource folder and for the overrides in a game's
// data folder.
constexpr std::string_view kFileName = "settings.toml";
constexpr const char* kAddressResource = "ConfigOther/T12";

using TextField = std::string Settings::*;
using SwitchField = bool Settings::*;
using Field = std::variant<TextField, SwitchField>;

// The variant holds a pointer to a member of Settings, and its alternative tells the readers which
// type of value to accept.
struct Key {
  std::string_view name;
  Field field;
};

// A new setting needs a row here; without one, files that name it are refused, its environment
// variable is ignored and SettingKey cannot find it.
constexpr Key kKeys[] = {
    {"server_url", &Settings::serverUrl},
    {"ios_replaced_url", &Settings::iosReplacedUrl},
    {"notice_password", &Settings::noticePassword},
    {"nihong_password", &Settings::nihongPassword},
    {"fengyun_password", &Settings::fengyunPassword},
    {"broken_save_password", &Settings::brokenSavePassword},
    {"test_file_password", &Settings::testFilePassword},
    {"rank_password_prefix", &Settings::rankPasswordPrefix},
    {"pomie_password_prefix", &Settings::pomiePasswordPrefix},
    {"world_boss_password_prefix", &Settings::worldBossPasswordPrefix},
    {"support_secret", &Settings::supportSecret},
    {"dump_folder", &Settings::dumpFolder},
    {"chat_group_number", &Settings::chatGroupNumber},
    {"chat_group_host", &Settings::chatGroupHost},
    {"chat_group_key", &Settings::chatGroupKey},
    {"chat_group_auth_key", &Settings::chatGroupAuthKey},
    {"download_page", &Settings::downloadPage},
    {"beta_link", &Settings::betaLink},
    {"maker_page", &Settings::makerPage},
    {"channel", &Settings::channel},
    {"channel_offers_group", &Settings::channelOffersGroup},
    {"channel_offers_download", &Settings::channelOffersDownload},
    {"test_build_marker", &Settings::testBuildMarker},
    {"run_counter_file", &Settings::runCounterFile},
    {"rank_moderation_list", &Settings::rankModerationList},
};

toml::table ParseFile(const std::filesystem::path& file) {
  std::error_code error;
  // The error_code overload does not throw, so a path that cannot be examined is reported like a
  // missing file. A folder is refused too.
  if (!std::filesystem::is_regular_file(file, error)) {
    throw SettingsError(fmt::format("{}: no such settings file", file.string()));
  }
  try {
    return toml::parse_file(file.string());
  } catch (const toml::parse_error& fault) {
    // The parser's own description quotes the text, which may be a secret.
    throw SettingsError(fmt::format("{}:{}: not valid TOML", file.string(), fault.source().begin.line));
  }
}

// Keys are applied one by one, so a throw can leave `settings` half changed. The callers in this
// file work on local copies, which are then dropped.
void ApplyFile(Settings& settings, const std::filesystem::path& file) {
  for (const auto& [name, value] : ParseFile(file)) {
    // Builds the error for the caller to throw. It names the file and key but leaves out the
    // value, which may be a password.
    const auto refuse = [&, &name = name](std::string_view reason) {
      return SettingsError(fmt::format("{}: {} {}", file.string(), name.str(), reason));
    };
    const Key* key = std::ranges::find(kKeys, name.str(), &Key::name);
    if (key == std::end(kKeys)) throw refuse("is not a setting");
    if (const auto* text = std::get_if<TextField>(&key->field)) {
      if (!value.is_string()) throw refuse("must be a text in quotes");
      settings.*(*text) = value.as_string()->get();
    } else {
      if (!value.is_boolean()) throw refuse("must be true or false");
      settings.*std::get<SwitchField>(key->field) = value.as_boolean()->get();
    }
  }
}

void ApplyEnvironment(Settings& settings) {
  for (const Key& key : kKeys) {
    std::string variable = "STILLPEAK_";
    // The key server_url is read from STILLPEAK_SERVER_URL. The letter is unsigned because toupper
    // is undefined for negative values.
    for (const unsigned char letter : key.name) variable += static_cast<char>(std::toupper(letter));
    const char* found = std::getenv(variable.c_str());
    // An unset variable keeps the earlier value, while one set to an empty text clears a text
    // setting.
    if (!found) continue;
    const std::string_view value = found;
    if (const auto* text = std::get_if<TextField>(&key.field)) {
      settings.*(*text) = value;
    } else {
      // Only these two lower-case spellings count; "1" or "True" stops the load.
      if (value != "true" && value != "false") throw SettingsError(variable + " must be true or false");
      settings.*std::get<SwitchField>(key.field) = value == "true";
    }
  }
}

Settings Defaults() {
  Settings settings;
  // The defaults file is required: ParseFile throws if it is absent.
  ApplyFile(settings, ResourceFolder() / kFileName);
  return settings;
}

Settings Overridden(Settings settings, const std::filesystem::path& file) {
  if (!file.empty()) ApplyFile(settings, file);
  // The environment comes last so that it wins over the file.
  ApplyEnvironment(settings);
  return settings;
}

}  // namespace

void ApplyBuildAddresses(Settings& settings, std::string_view packed) {
  const std::vector<std::string_view> pieces = SplitViews(packed, '^');
  const auto address = [&](std::size_t index) {
    std::optional<std::string> text;
    // Trimming lets the packed text have spaces or line ends around each blob. A missing piece
    // leaves `text` empty and so fails like a blob that does not decode.
    if (index < pieces.size()) text = EncryptionCode::DecompressString1(Trim(pieces[index]));
    if (!text) throw SettingsError(fmt::format("{}: not two packed addresses", kAddressResource));
    return std::move(*text);
  };
  settings.serverUrl = address(0);
  settings.iosReplacedUrl = address(1);
}

std::string Settings::ChatGroupLink() const {
  if (chatGroupNumber.empty() || chatGroupHost.empty() || chatGroupKey.empty() || chatGroupAuthKey.empty()) {
    return {};
  }
  return fmt::format("https://{}/cgi-bin/qm/qr?_wv=1027&k={}&authKey={}&noverify=0&group_code={}",
                     chatGroupHost, chatGroupKey, chatGroupAuthKey, chatGroupNumber);
}

Settings LoadSettings(const std::filesystem::path& file) {
  return Overridden(Defaults(), file);
}

Settings LoadGameSettings(const std::filesystem::path& dataFolder) {
  Settings built = Defaults();
  // This runs before the overrides, so the build's addresses replace the shipped ones, yet a
  // player's file or the environment can still replace them.
  ApplyBuildAddresses(built, ReadPackedResource(kAddressResource).value_or(""));

  const std::filesystem::path file = dataFolder / kFileName;
  std::error_code error;
  // Here the file is optional: if it is absent, an empty path makes Overridden skip it, whereas a
  // file named to LoadSettings must exist.
  Settings settings = Overridden(std::move(built), std::filesystem::exists(file, error) ? file : "");
  // A relative path lands under the data folder and an absolute one replaces it: with /data,
  // "logs/../dump" becomes /data/dump and "/tmp/dump" stays as it is.
  for (std::string* path : {&settings.dumpFolder, &settings.runCounterFile}) {
    *path = (dataFolder / *path).lexically_normal().string();
  }
  return settings;
}

std::string SettingKey(std::string Settings::*field) {
  // The result is dereferenced unchecked, so `field` must have a row in kKeys.
  return std::string(std::ranges::find(kKeys, Field(field), &Key::field)->name);
}

}  // namespace stillpeak
