/*
 * Checks a character against the notice's limits, and the device's run time against the server's
 * clock.
 */
#include "net/rules/plausibility.hpp"

#include "core/player.hpp"
#include "protocol/notice.hpp"

namespace stillpeak {
namespace {

constexpr int kSyncsPerSpan = 11;
constexpr double kToleratedSpeed = 1.5;
constexpr double kSlackSeconds = 120;  // for slow replies and corrections of the server's clock

}  // namespace

bool KeepsTo(std::int64_t value, std::int64_t limit) {
  return limit <= 0 || value <= limit;
}

bool IsPlausible(const PlayerCopy& player, const LMNotice& notice) {
  return KeepsTo(player.lv, notice.maxlv) && KeepsTo(player.CE3, notice.maxce) &&
         KeepsTo(player.lingshi, notice.maxkb);
}

bool ClockWatch::RunsFast(double runTime, std::int64_t serverTime) {
  const bool first = syncs_ == 0;
  ++syncs_;
  // The first sync only sets the starting point. Syncs 11, 22 and so on end a span and start the
  // next.
  if (!first && syncs_ % kSyncsPerSpan != 0) return false;

  const double onDevice = runTime - spanRunTime_;
  const auto onServer = static_cast<double>(serverTime - spanServerTime_);
  spanRunTime_ = runTime;
  spanServerTime_ = serverTime;
  // Over 600 server seconds the device may count up to 600 * 1.5 + 120 = 1020. A server clock that
  // stood still or went back gives no verdict.
  return !first && onServer > 0 && onDevice > onServer * kToleratedSpeed + kSlackSeconds;
}

}  // namespace stillpeak
