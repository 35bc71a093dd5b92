#pragma once

#include <chrono>

#include "desktop/desktop_platform.hpp"
#include "desktop/http_client.hpp"

namespace stillpeak::desktop {

// The connection to the user's display, with its events and its clipboard.
class Display {
 public:
  // Throws std::runtime_error when there is none.
  Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();
};

// The real device. A reply wakes a loop that is waiting for the display's events.
class SystemPlatform : public DesktopPlatform {
 public:
  explicit SystemPlatform(const PlatformOptions& options);

  double RunTime() const override;
  std::int64_t LocalTime() const override;
  std::uint64_t RandomSeed() override;
  void Send(engine::HttpRequest request, HttpClient::Done done) override;
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  void OpenUrl(const std::string& url) override;
  std::optional<std::string> SystemProperty(const std::string&) const override { return std::nullopt; }
  void KeepAwake() override;

  void DeliverReplies() { http_.Deliver(); }

 private:
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  Display display_;
  HttpClient http_;
};

}  // namespace stillpeak::desktop
