#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Downloads of the cloud save are rationed, so that it cannot serve to take back bad luck.
namespace stillpeak {

// States of the device lock. Any positive value refuses a download.
inline constexpr int kLockOpen = 0;
inline constexpr int kLockDownloaded = 666;
inline constexpr int kLockUploadedSince = -2;

enum class DownloadFrom { AccountPanel, Settings };

struct DownloadCase {
  DownloadFrom from = DownloadFrom::Settings;
  std::string_view uploadMark;
  std::int64_t serverTime = 0;
  int allowance = 0;  // downloads left, as the cloud save itself says
  int deviceLock = kLockOpen;
};

struct DownloadRuling {
  bool allowed = false;
  std::string tip;  // the reason for a refusal, or a warning that few downloads are left
};

// What an upload stores to tell its time.
std::string UploadMark(std::int64_t serverTime);
DownloadRuling RuleOnDownload(const DownloadCase& download);

}  // namespace stillpeak
