#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "desktop/desktop_platform.hpp"
#include "desktop/http_client.hpp"

namespace stillpeak::desktop {

// A device without a display whose clock moves only when told to. Its files and its network are real.
// Requests go out one by one, in order, so that a run with the same seed repeats exactly.
class VirtualPlatform : public DesktopPlatform {
 public:
  // It stands in China, wherever the machine does.
  static constexpr std::int64_t kUtcOffset = 8 * 3600;

  VirtualPlatform(const PlatformOptions& options, std::int64_t unixTime, std::uint64_t seed);

  double RunTime() const override { return runTime_; }
  std::int64_t LocalTime() const override { return UnixTime() + kUtcOffset; }
  std::uint64_t RandomSeed() override { return seed_++; }
  void Send(engine::HttpRequest request, HttpClient::Done done) override;
  std::string Clipboard() const override { return clipboard_; }
  void SetClipboard(const std::string& text) override { clipboard_ = text; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  std::optional<std::string> SystemProperty(const std::string& name) const override;
  void KeepAwake() override {}  // nothing here sleeps

  // Safe to call from any thread.
  std::int64_t UnixTime() const { return startTime_ + static_cast<std::int64_t>(runTime_); }
  // An earlier time leaves the clock where it is.
  void AdvanceTo(double runTime);
  // Carries out the oldest open request, or else hands over a reply that is due. False when there is neither.
  bool DeliverNextReply();
  // The run time at which the next late reply is due.
  std::optional<double> NextReplyTime() const;

  std::vector<std::string> openedUrls;
  std::map<std::string, std::string> systemProperties;
  // Sees each request first; a reply that it gives stands in for the network's.
  std::function<std::optional<engine::HttpReply>(const engine::HttpRequest&)> intercept;
  // Sees each reply last and may change it. Gives the seconds by which it is late.
  std::function<double(const engine::HttpRequest&, engine::HttpReply&)> meddle;

 private:
  engine::HttpReply Exchange(const engine::HttpRequest& request);

  const std::int64_t startTime_;
  std::atomic<double> runTime_ = 0;
  std::uint64_t seed_;
  std::string clipboard_;
  std::deque<std::pair<engine::HttpRequest, HttpClient::Done>> requests_;
  std::multimap<double, std::function<void()>> lateReplies_;
  HttpClient http_;
};

}  // namespace stillpeak::desktop
