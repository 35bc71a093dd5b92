#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "protocol/settings.hpp"
#include "server/clock.hpp"
#include "server/http_server.hpp"

namespace stillpeak::server {

class AccountService;

struct ServerOptions {
  std::filesystem::path database;  // created if it does not exist
  Settings settings;
  Clock clock = SystemClock;
  HttpOptions http;
  unsigned hashThreads = 1;
};

// The account store over HTTP. It serves on threads of its own, from construction to destruction.
class Server {
 public:
  // Throws std::runtime_error when the port, the database or a first record cannot be had.
  explicit Server(const ServerOptions& options);
  ~Server();

  std::uint16_t Port() const { return http_.Port(); }
  // "http://HOST:PORT/"
  const std::string& BaseUrl() const { return baseUrl_; }

 private:
  HttpServer http_;  // first, so that it outlives the unanswered requests that the service holds
  std::unique_ptr<AccountService> service_;
  std::string baseUrl_;
};

}  // namespace stillpeak::server
