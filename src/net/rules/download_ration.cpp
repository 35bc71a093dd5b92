/*
 * Decides from the last upload, the allowance and the device lock whether a cloud save may be
 * downloaded. The waiting time is tested first and ends the ruling by itself.
 */
#include "net/rules/download_ration.hpp"

#include <fmt/core.h>

#include "core/saturate.hpp"
#include "core/text.hpp"

namespace stillpeak {
namespace {

constexpr int kWaitSeconds = 300;
constexpr int kLowAllowance = 3;
constexpr int kLongAgo = 9999;
constexpr std::string_view kWeeklyLimit = "每周仅有一次读档机会用于更换手机，签到次数为7的倍数时重置此次数";

std::int64_t UploadTime(std::string_view mark) {
  const std::vector<std::string_view> pieces = SplitViews(mark, '^');
  const std::int64_t time = pieces.size() < 2 ? 0 : ParseInt64(pieces[1]).value_or(0);
  // A missing, unreadable or non-positive time becomes one long past, so it causes no wait against
  // a present-day clock.
  return time < 1 ? kLongAgo : time;
}

}  // namespace

std::string UploadMark(std::int64_t serverTime) {
  return fmt::format("1^{}", serverTime);
}

DownloadRuling RuleOnDownload(const DownloadCase& download) {
  // With an upload at 1000 and the server at 1100, 300 - 100 leaves 200 seconds; from 1300 on
  // there is no wait. Saturation keeps extreme marks from overflowing.
  const std::int64_t wait =
      SaturatingSub(kWaitSeconds, SaturatingSub(download.serverTime, UploadTime(download.uploadMark)));
  if (wait > 0) {
    return {.tip = fmt::format("每次换设备后需要离线5分钟才能再次下载，当前还有{}秒才能进入游戏", wait)};
  }

  DownloadRuling ruling;
  if (download.allowance <= kLowAllowance) ruling.tip = kWeeklyLimit;
  if (download.allowance <= 0) {
    ruling.tip += kWeeklyLimit;
  } else if (download.deviceLock > kLockOpen) {
    ruling.tip += download.from == DownloadFrom::AccountPanel ? "下载存档之后需要在本机上传1次才可再次下载。"
                                                              : "下载存档之后需要在本机上传1次才可再次下载，";
  } else {
    ruling.allowed = true;
  }
  return ruling;
}

}  // namespace stillpeak
