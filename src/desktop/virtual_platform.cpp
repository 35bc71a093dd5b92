/*
 * Simulates a device whose clock and network move only when the caller asks. Send just queues;
 * DeliverNextReply carries out one request, waits for its reply and either hands it over or files
 * it under a later run time. Late replies come out once the queue is empty and AdvanceTo has
 * reached their time.
 */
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
  if (requests_.empty()) {
    // The test for emptiness must come first: an empty optional compares as less than any number
    // and would pass as due.
    if (lateReplies_.empty() || NextReplyTime() > RunTime()) return false;
    // The entry leaves the map before its callback runs, so the callback can safely lead to
    // changes in the map.
    lateReplies_.extract(lateReplies_.begin()).mapped()();
    return true;
  }

  auto [request, done] = std::move(requests_.front());
  requests_.pop_front();
  engine::HttpReply reply = Exchange(request);
  if (const double delay = meddle ? meddle(request, reply) : 0; delay > 0) {
    // At run time 10 a delay of 2.5 files the reply under 12.5. Replies due at the same moment
    // keep their order.
    lateReplies_.emplace(RunTime() + delay, std::bind_front(std::move(done), std::move(reply)));
  } else {
    done(std::move(reply));
  }
  return true;
}

std::optional<double> VirtualPlatform::NextReplyTime() const {
  if (lateReplies_.empty()) return std::nullopt;
  return lateReplies_.begin()->first;
}

engine::HttpReply VirtualPlatform::Exchange(const engine::HttpRequest& request) {
  std::optional<engine::HttpReply> reply = intercept ? intercept(request) : std::nullopt;
  if (!reply) {
    // The callback writes to a local variable, so the reply has to be delivered before this method
    // returns.
    http_.Send(request, [&](engine::HttpReply received) { reply = std::move(received); });
    http_.AwaitReply();
    http_.Deliver();
  }
  return std::move(reply.value());
}

}  // namespace stillpeak::desktop
