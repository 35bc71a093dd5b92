#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace stillpeak {

// What a deployment configures. content/settings.toml holds the defaults and explains each key.
// An empty text means "not set".
struct Settings {
  std::string serverUrl;
  std::string iosReplacedUrl;

  std::string noticePassword;
  std::string nihongPassword;
  std::string fengyunPassword;
  std::string brokenSavePassword;
  std::string testFilePassword;
  std::string rankPasswordPrefix;
  std::string pomiePasswordPrefix;
  std::string worldBossPasswordPrefix;

  std::string supportSecret;
  std::string dumpFolder;

  std::string chatGroupNumber;
  std::string chatGroupHost;
  std::string chatGroupKey;
  std::string chatGroupAuthKey;
  std::string downloadPage;
  std::string betaLink;
  std::string makerPage;

  std::string channel;
  bool channelOffersGroup = false;
  bool channelOffersDownload = false;
  std::string testBuildMarker;

  std::string runCounterFile;
  std::string rankModerationList;

  // Nothing ever generates the support secret, so one that is set was configured by hand.
  bool HasSupportSecret() const { return !supportSecret.empty(); }

  // The invitation to the chat group; empty unless its number, host and both keys are set.
  std::string ChatGroupLink() const;
};

// Names the file or variable at fault, never a value.
struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The defaults, overridden by the keys of `file` when one is named, then by the environment.
// Throws SettingsError for a missing or malformed file, an unknown key or a value of the wrong type.
Settings LoadSettings(const std::filesystem::path& file = {});

// The same with the data folder's settings.toml, if it has one, and with the server addresses of the
// build as defaults. dumpFolder and runCounterFile come back resolved against the data folder.
Settings LoadGameSettings(const std::filesystem::path& dataFolder);

// Takes serverUrl and iosReplacedUrl from their two blobs, joined by '^'. Throws SettingsError.
void ApplyBuildAddresses(Settings& settings, std::string_view packed);

// The key by which a file sets `field`, such as "notice_password".
std::string SettingKey(std::string Settings::*field);

}  // namespace stillpeak
