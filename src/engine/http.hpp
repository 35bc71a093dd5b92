#pragma once

#include <string>
#include <vector>

namespace stillpeak::engine {

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;
  std::vector<std::string> headers;  // "Name: value"
  std::string body;
};

struct HttpReply {
  // Empty after a 2xx reply. Otherwise why there is none, or the status ("500 Internal Server Error").
  std::string error;
  std::string body;

  bool Failed() const { return !error.empty(); }
};

}  // namespace stillpeak::engine
