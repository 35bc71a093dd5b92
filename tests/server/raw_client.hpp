/*
 * Talks HTTP/1.1 to a server on this machine over a blocking socket and leaves the caller in
 * control of the bytes and of when they go out. The record calls, such as Login, write a record as
 * JSON, pass it through Exchange, which sends and then receives, and read the reply's body back
 * into a record. Bytes that arrive beyond one reply stay in input_ for the next Receive, so the
 * replies to requests sent together can be taken one by one.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/json.hpp"
#include "protocol/wire.hpp"
#include "server/http_server.hpp"

namespace stillpeak::server {

// One loopback connection on a bare socket, so that it can misbehave as no HTTP library would.
// A reply with status 0, or a record with its defaults, means that none came.
class RawClient {
 public:
  explicit RawClient(std::uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const timeval patience{.tv_sec = 60};
    // A recv that gets nothing for 60 seconds fails, so a silent server ends Receive with status 0
    // instead of hanging the test.
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // Closing frees the port at once; thousands of lingering ones would use them all up.
    const linger none{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket_, SOL_SOCKET, SO_LINGER, &none, sizeof none);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // The result is not looked at: after a refused connection Send and Receive fail too, and the
    // caller sees status 0.
    connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }
  // A copy would close the same descriptor a second time.
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;
  ~RawClient() { close(socket_); }

  // Gives the text without sending it, so that a caller can cut it up or join several requests.
  static std::string PostText(std::string_view endpoint, std::string_view body) {
    return fmt::format(
        "POST /{} HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        endpoint, body.size(), body);
  }

  // One send may take only part of the bytes, so the loop goes on with the rest. MSG_NOSIGNAL
  // turns writing to a closed connection into an error; otherwise SIGPIPE would end the test
  // process.
  void Send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return;
      bytes.remove_prefix(sent);
    }
  }

  // Ends only the sending side; a reply can still be received.
  void HalfClose() { shutdown(socket_, SHUT_WR); }

  // Does not wait. It is also true once the server has closed the connection, and it does not see
  // bytes that already lie in input_.
  bool HasInput() const {
    pollfd asked{.fd = socket_, .events = POLLIN};
    return poll(&asked, 1, 0) > 0;
  }

  Reply Receive() {
    constexpr std::string_view kHeaderEnd = "\r\n\r\n";
    constexpr std::string_view kLength = "Content-Length: ";
    while (input_.find(kHeaderEnd) == std::string::npos) {
      if (!ReadMore()) return {.status = 0};
    }
    const std::string header = input_.substr(0, input_.find(kHeaderEnd) + kHeaderEnd.size());
    const std::size_t lengthAt = header.find(kLength);
    const std::size_t length =
        lengthAt == std::string::npos ? 0 : std::stoul(header.substr(lengthAt + kLength.size()));
    // With a header of 80 bytes and a Content-Length of 5 this waits for 85 bytes; the last 5
    // become the body, and all 85 leave input_.
    while (input_.size() < header.size() + length) {
      if (!ReadMore()) return {.status = 0};
    }
    // From "HTTP/1.1 200 OK" stoi gets " 200 OK", skips the blank and stops after 200.
    Reply reply{std::stoi(header.substr(header.find(' '))), input_.substr(header.size(), length)};
    input_.erase(0, header.size() + length);
    return reply;
  }

  Reply Exchange(std::string_view bytes) {
    Send(bytes);
    return Receive();
  }

  Reply Post(std::string_view endpoint, std::string_view body) { return Exchange(PostText(endpoint, body)); }

  GTime Time() { return Read<GTime>(Exchange("GET /time HTTP/1.1\r\n\r\n")); }
  PGData Login(const PlayerData& account) { return Read<PGData>(Post("login", ToJson(account))); }
  PCode Register(const PlayerData& account) { return Read<PCode>(Post("role", ToJson(account))); }
  PGLogin AdminLogin(const DataDelete& asked) { return Read<PGLogin>(Post("adminLogin", ToJson(asked))); }
  PCode Update(const std::string& account, const std::string& token, const PGSave& save) {
    // The save travels as JSON inside JSON: its text becomes the string field update of the outer
    // record.
    return Read<PCode>(Post("update", ToJson(UpRole{ToJson(save), account, token})));
  }
  // As a game does it: a login, then the update with that login's token.
  PCode Upload(const PlayerData& account, const PGSave& save) {
    return Update(account.account, Login(account).token, save);
  }

 private:
  template <class Record>
  static Record Read(const Reply& reply) {
    // Only a body that came with status 200 is parsed. Refusals such as code 401 of a login stand
    // inside such a body, so they are told apart from a missing reply, which leaves the default
    // code.
    return FromJson<Record>(reply.status == 200 ? reply.body : "").value_or(Record());
  }

  // The end of the connection, a timeout and an error all give false; what was read before stays
  // in input_.
  bool ReadMore() {
    char chunk[32768];
    const ssize_t received = recv(socket_, chunk, sizeof chunk, 0);
    if (received > 0) input_.append(chunk, received);
    return received > 0;
  }

  int socket_;
  std::string input_;
};

}  // namespace stillpeak::server
