#pragma once

#include <chrono>
#include <string>

#include <curl/curl.h>

#include "engine/http.hpp"

namespace stillpeak::desktop {

// One request as a libcurl handle, and the reply that it gathers.
class HttpTransfer {
 public:
  HttpTransfer(engine::HttpRequest request, std::chrono::milliseconds timeout);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer();

  CURL* Handle() const { return handle_; }
  engine::HttpReply TakeReply(CURLcode outcome);

 private:
  static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* self);
  static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self);

  engine::HttpRequest request_;
  CURL* handle_;
  curl_slist* headers_ = nullptr;
  std::string status_;  // "404 Not Found"
  std::string body_;
};

}  // namespace stillpeak::desktop
