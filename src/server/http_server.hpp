#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace stillpeak::server {

struct Request {
  std::string method;
  std::string path;  // without the query
  std::string body;
  std::string address;  // the peer's
};

struct Reply {
  int status = 200;
  std::string body;  // JSON
};

// The HTTP error for a request that no game would send. `reason` is a fixed text that needs no escaping.
Reply Rejection(int status, std::string_view reason);

// Sends a request's reply. Call it once, at any time and from any thread.
using Respond = std::function<void(Reply)>;

struct HttpOptions {
  std::string host = "127.0.0.1";
  std::uint16_t port = 0;  // 0 takes a free one
  unsigned threads = 2;
  // How long a peer may take over a request's header, over its body, or over reading the reply.
  std::chrono::milliseconds patience = std::chrono::seconds(60);
};

// HTTP/1.1 with keep-alive, on threads of its own. It refuses what is malformed, too large or too slow,
// and hands each whole request to the handler.
class HttpServer {
 public:
  using Handler = std::function<void(Request, Respond)>;

  // Binds the port, or throws std::runtime_error.
  explicit HttpServer(const HttpOptions& options);
  // Every Respond that was handed out must be gone by now.
  ~HttpServer();

  std::uint16_t Port() const;
  void Start(Handler handler);
  // The handler is not running and is never called again once this returns.
  void Stop();

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace stillpeak::server
