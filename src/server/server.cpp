/*
 * Joins the HTTP server to the account service: requests go from the HTTP threads straight to the
 * service, which must exist before they start.
 */
#include "server/server.hpp"

#include <fmt/core.h>

#include "core/text.hpp"
#include "server/account_service.hpp"

namespace stillpeak::server {

Server::Server(const ServerOptions& options)
    : http_(options.http),
      service_(std::make_unique<AccountService>(options.database, options.settings, options.clock,
                                                options.hashThreads)) {
  const std::string& host = options.http.host;
  baseUrl_ = fmt::format("http://{}:{}/", Contains(host, ":") ? "[" + host + "]" : host, Port());
  http_.Start([this](const Request& request, const Respond& respond) { service_->Handle(request, respond); });
}

Server::~Server() {
  // The service is destroyed before http_, so the handler that calls it must have stopped by then.
  http_.Stop();
}

}  // namespace stillpeak::server
