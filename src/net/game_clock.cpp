/*
 * Keeps the game clock on the server's time. FetchTime asks the server and sets the clock through
 * ParseTime, and the other tasks build on its result: the minute sync feeds a speed check, the
 * plain sync ignores it, and the enhancement gate turns it into yes or no.
 */
#include <cstdio>

#include "core/saturate.hpp"
#include "engine/platform.hpp"
#include "net/login_role.hpp"
#include "net/requests.hpp"
#include "net/rules/plausibility.hpp"
#include "shell/hello_bmob.hpp"

namespace stillpeak {
namespace {

constexpr int kPlainSyncRequest = 10;
constexpr int kMinuteSyncRequest = 11;

Task CheGetServerTime() {
  const std::optional<int> time = co_await LoginRole::instance->FetchTime(kMinuteSyncRequest);
  // A failed fetch neither feeds the watch nor warns.
  if (time && RunState<ClockWatch>().RunsFast(Device().RunTime(), *time)) {
    ShowToast("检测到设备时间流速异常，请关闭加速工具");
  }
}

Task GetServerTime() {
  co_await LoginRole::instance->FetchTime(kPlainSyncRequest);
}

}  // namespace

TaskOf<std::optional<int>> LoginRole::FetchTime(int requestNumber) {
  engine::HttpRequest request;
  request.url = timeURL;
  const RequestStyle style{.number = requestNumber};
  const std::optional<std::string> body = co_await Send(request, style);
  const std::optional<GTime> reply = FromJson<GTime>(body.value_or(""));
  // A reply without a time must not take the clock back to 1970.
  if (!reply || reply->time <= GTime().time) co_return std::nullopt;
  // The clock gets the full value; only the returned copy is narrowed to int.
  ParseTime(reply->time);
  co_return ToInt(reply->time);
}

void LoginRole::Cgt() {
  Start(CheGetServerTime());
}

void LoginRole::GetTime() {
  Start(GetServerTime());
}

TaskOf<bool> LoginRole::GoSeverEquipStrong() {
  const std::optional<int> time = co_await FetchTime(0);
  if (!time) ShowTip("需要联网才能进行强化");
  co_return time.has_value();
}

void LoginRole::TestTime() {
  if (!HelloBmob2::IsEditorVersion()) return;
  GetNotice();
  // A testNum of 3 gives 15 February 2024.
  nowtime = DateTime(2024, 2, 12).AddDays(testNum);
  fmt::print(stderr, "当前时间为：{}\n", nowtime.ToString());
  // Comes after the clock is moved, because its season check reads `nowtime`.
  PlatSettings();
}

}  // namespace stillpeak
