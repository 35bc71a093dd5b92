/*
 * Sets up one libcurl handle for a request and gathers its reply through two callbacks. libcurl
 * keeps pointers to this object, the header list and the POST body, so the object has to stay in
 * place until the transfer ends. TakeReply turns the outcome into a reply: a transport failure, an
 * HTTP error with its body, or a success.
 */
#include "desktop/http_transfer.hpp"

#include <string_view>

namespace stillpeak::desktop {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kSilenceSeconds = 20;
constexpr std::size_t kLargestBody = 64 << 20;

}  // namespace

HttpTransfer::HttpTransfer(engine::HttpRequest request, std::chrono::milliseconds timeout)
    : request_(std::move(request)), handle_(curl_easy_init()) {
  curl_easy_setopt(handle_, CURLOPT_URL, request_.url.c_str());
  curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
  // A proxy from the environment cannot reach the built-in server.
  if (request_.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(handle_, CURLOPT_PROXY, "");
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  // Fewer than 1 byte a second for 20 seconds ends the transfer.
  curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
  curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(handle_, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);

  // Without this a large upload first waits for a "100 Continue".
  headers_ = curl_slist_append(headers_, "Expect:");
  for (const std::string& header : request_.headers) headers_ = curl_slist_append(headers_, header.c_str());
  curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
  if (request_.method == engine::HttpRequest::Method::Post) {
    // The explicit size lets the body hold NUL bytes.
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.body.data());
  }
}

HttpTransfer::~HttpTransfer() {
  curl_easy_cleanup(handle_);
  curl_slist_free_all(headers_);
}

engine::HttpReply HttpTransfer::TakeReply(CURLcode outcome) {
  if (outcome != CURLE_OK) return {.error = curl_easy_strerror(outcome)};
  long code = 0;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &code);
  // 204 / 100 is 2, a success; 304 is not, and its status becomes the error.
  if (code / 100 == 2) return {.body = std::move(body_)};
  return {.error = status_.empty() ? std::to_string(code) : status_, .body = std::move(body_)};
}

std::size_t HttpTransfer::OnHeader(char* bytes, std::size_t, std::size_t count, void* self) {
  std::string_view line(bytes, count);
  if (line.starts_with("HTTP/")) {
    // "HTTP/1.1 404 Not Found" leaves "404 Not Found", and a later status line replaces an earlier
    // one. Trimming first keeps "HTTP/2 404 " from leaving a trailing space.
    line = line.substr(0, line.find_last_not_of(" \r\n") + 1);
    static_cast<HttpTransfer*>(self)->status_ = line.substr(line.find(' ') + 1);
  }
  return count;
}

std::size_t HttpTransfer::OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
  std::string& body = static_cast<HttpTransfer*>(self)->body_;
  // A result other than count makes libcurl abort, so a body past 64 MiB ends as an error.
  if (body.size() + count > kLargestBody) return 0;
  body.append(bytes, count);
  return count;
}

}  // namespace stillpeak::desktop
