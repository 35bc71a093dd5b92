#include "desktop/virtual_platform.hpp"

namespace stillpeak::desktop {

VirtualPlatform::VirtualPlatform(const PlatformOptions& options, std::int64_t unixTime, std::uint64_t seed)
    : DesktopPlatform(options), startTime_(unixTime), seed_(seed) {}

void VirtualPlatform::Send(engine::HttpRequest request, HttpClient::Done done) {
  requests_.emplace_back(std::move(request), std::move(done));
}

std::optional<std::string> VirtualPlatform::SystemProperty(const std::string& name) const {
  const auto found = systemProperties.find(name);
  if (found == systemProperties.end()) return std::nullopt;
  return found->second;
}

void VirtualPlatform::AdvanceTo(double runTime) {
  if (runTime > runTime_) runTime_ = runTime;
}

bool VirtualPlatform::DeliverNextReply() {
  if (requests_.empty()) return false;
  auto [request, done] = std::move(requests_.front());
  requests_.pop_front();
  if (auto reply = intercept ? intercept(request) : std::nullopt) {
    done(std::move(*reply));
    return true;
  }
  http_.Send(std::move(request), std::move(done));
  http_.AwaitReply();
  http_.Deliver();
  return true;
}

}  // namespace stillpeak::desktop
