#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engine/http.hpp"

namespace stillpeak::desktop {

// Runs requests side by side on a thread of its own. All its calls belong to one other thread, on which
// the replies are handed over. Requests still open at its end are dropped.
class HttpClient {
 public:
  using Done = std::function<void(engine::HttpReply)>;

  static constexpr std::chrono::seconds kDefaultTimeout{60};

  // `wake` is called on the client's thread whenever a reply is ready.
  explicit HttpClient(std::function<void()> wake = {}, std::chrono::milliseconds timeout = kDefaultTimeout);
  ~HttpClient();

  void Send(engine::HttpRequest request, Done done);
  // Runs the handlers of the replies that are ready.
  void Deliver();
  // Blocks until a reply is ready. Some request must be open.
  void AwaitReply();

 private:
  class Worker;

  std::unique_ptr<Worker> worker_;
};

}  // namespace stillpeak::desktop
