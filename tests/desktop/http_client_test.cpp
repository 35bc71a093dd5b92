/*
 * Runs HttpClient against real sockets on the loopback interface, with no outside server. Listener
 * opens a port and leaves connections waiting until a test calls Answer, which lets the test
 * decide when and how a request ends. The Http fixture sends through a client, waits for a reply
 * and has it delivered to a callback that stores it. The cases cover parallel requests, bad
 * replies and timeouts.
 */
#include "desktop/http_client.hpp"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace stillpeak::desktop {
namespace {

using engine::HttpReply;
using engine::HttpRequest;
using testing::HasSubstr;

// A port whose connections wait until the test answers them.
class Listener {
 public:
  Listener() {
    // The port is left at 0, so the system picks a free one.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The calls depend on this order: only after bind does getsockname know the chosen port, which
    // the URL needs. Once listen has run, clients can connect before anyone calls accept.
    EXPECT_TRUE(bind(socket_, generic, size) == 0 && listen(socket_, 4) == 0 &&
                getsockname(socket_, generic, &size) == 0);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/role";
  }
  ~Listener() { close(socket_); }

  // Reads a request up to `ending`, sends `reply` and hangs up. Gives the request.
  std::string Answer(const std::string& ending, const std::string& reply) const {
    // Blocks until a client has connected, so a request must be sent before this is called.
    const int peer = accept(socket_, nullptr, nullptr);
    std::string request;
    // Reading byte by byte stops exactly at the ending, without waiting for more. A client that
    // hangs up ends the loop too.
    for (char byte = 0; !request.ends_with(ending) && read(peer, &byte, 1) == 1;) request += byte;
    EXPECT_EQ(write(peer, reply.data(), reply.size()), std::ssize(reply));
    close(peer);
    return request;
  }

  std::string url;

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

class Http : public testing::Test {
 protected:
  void Send(HttpClient& from, HttpRequest request) {
    // Stores the latest reply only, so each request's result must be taken with Await before the
    // next one is judged.
    from.Send(std::move(request), [this](HttpReply got) { reply_ = std::move(got); });
  }
  HttpReply Await(HttpClient& from) {
    // Waiting and delivering are separate steps, and the callback has stored the reply by the time
    // Deliver returns.
    from.AwaitReply();
    from.Deliver();
    return reply_;
  }

  Listener listener;
  HttpClient client;

 private:
  HttpReply reply_;
};

TEST_F(Http, PostsWhileAnotherRequestHangs) {
  // Nobody calls Answer on this one, so its request stays open while the second must still finish.
  const Listener silent;
  Send(client, {.url = silent.url});
  Send(client, {HttpRequest::Method::Post, listener.url, {"Content-Type: application/json"}, "{云}"});
  const std::string request = listener.Answer("{云}", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi");
  EXPECT_THAT(request, testing::AllOf(testing::StartsWith("POST /role "),
                                      HasSubstr("Content-Type: application/json")));
  const HttpReply reply = Await(client);
  EXPECT_EQ(reply.error, "");
  EXPECT_EQ(reply.body, "hi");
}

TEST_F(Http, NoFailurePassesForSuccess) {
  const std::pair<const char*, const char*> cases[] = {
      {"HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
       "500 Internal Server Error"},
      {"HTTP/1.1 302 Found\r\nLocation: /\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", "302 Found"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", "partial"},
      {"", "nothing"},
  };
  // The same client serves all the cases, so a failure must not disturb the request after it.
  // These requests have no body and end with the blank line.
  for (const auto& [answer, error] : cases) {
    Send(client, {.url = listener.url});
    listener.Answer("\r\n\r\n", answer);
    EXPECT_THAT(Await(client).error, HasSubstr(error));
  }
  Send(client, {.url = "file:///etc/hostname"});
  EXPECT_TRUE(Await(client).Failed());

  // The listener lets the connection in but never answers, so only the 50 ms limit can end this
  // request.
  HttpClient impatient({}, std::chrono::milliseconds(50));
  Send(impatient, {.url = listener.url});
  EXPECT_THAT(Await(impatient).error, HasSubstr("Timeout"));
}

}  // namespace
}  // namespace stillpeak::desktop
