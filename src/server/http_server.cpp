#include "server/http_server.hpp"

#include <optional>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/core.h>

#include "server/log.hpp"

namespace stillpeak::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::uint64_t kBodyLimit = 16 << 20;
// Beast reads no more at a time than its buffer has room for.
constexpr std::size_t kReadChunk = 16 << 10;
// Bounds a chunk header that never ends; a body passes through the buffer in pieces.
constexpr std::size_t kBufferLimit = 64 << 10;
constexpr auto kAcceptPause = std::chrono::milliseconds(100);
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// One connection. All its steps run on its socket's strand, and each holds it alive until the next.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, const HttpServer::Handler& handler, std::chrono::milliseconds patience)
      : socket_(std::move(socket)),
        deadline_(socket_.get_executor()),
        handler_(handler),
        patience_(patience) {
    error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    address_ = socket_.remote_endpoint(ignored).address().to_string();
  }

  void Start() {
    asio::post(socket_.get_executor(), [self = shared_from_this()] { self->ReadHeader(); });
  }

 private:
  // The completion handler that goes on with `step`.
  auto Then(void (Session::*step)(error_code)) {
    return [self = shared_from_this(), step](error_code error, std::size_t) { (*self.*step)(error); };
  }

  // Cancels the socket's operation when patience runs out. One that is between two of its reads
  // misses that, so the cancellation is repeated until the deadline is set anew.
  void SetDeadline(std::chrono::milliseconds wait) {
    deadline_.expires_after(wait);
    deadline_.async_wait([weak = weak_from_this()](error_code error) {
      const auto self = weak.lock();
      if (error || !self || self->deadline_.expiry() > asio::steady_timer::clock_type::now()) return;
      self->socket_.cancel(error);
      self->SetDeadline(std::chrono::milliseconds(10));
    });
  }

  void ReadHeader() {
    parser_.emplace().body_limit(kBodyLimit);
    SetDeadline(patience_);
    http::async_read_header(socket_, buffer_, *parser_, Then(&Session::OnHeader));
  }

  void OnHeader(error_code error) {
    if (error) return RefuseRead(error);
    if (parser_->is_done()) return OnBody({});
    SetDeadline(patience_);
    if (!boost::beast::iequals(parser_->get()[http::field::expect], "100-continue")) return ReadBody({});
    asio::async_write(socket_, asio::buffer(kContinue), Then(&Session::ReadBody));
  }

  void ReadBody(error_code error) {
    if (error) return;
    buffer_.reserve(kReadChunk);
    http::async_read(socket_, buffer_, *parser_, Then(&Session::OnBody));
  }

  void OnBody(error_code error) {
    if (error) return RefuseRead(error);
    deadline_.expires_at(asio::steady_timer::time_point::max());
    http::request<http::string_body> message = parser_->release();
    const std::string_view target = message.target();
    Request request{.method = message.method_string(),
                    .path = std::string(target.substr(0, target.find('?'))),
                    .body = std::move(message.body()),
                    .address = address_};
    // The reply to HEAD has a body too, which must not be taken for the start of the next reply.
    const bool keepAlive = message.keep_alive() && message.method() != http::verb::head;
    handler_(std::move(request), [self = shared_from_this(), keepAlive](Reply reply) {
      asio::post(self->socket_.get_executor(), [self, keepAlive, reply = std::move(reply)]() mutable {
        self->Send(std::move(reply), keepAlive);
      });
    });
  }

  void RefuseRead(error_code error) {
    if (!parser_->got_some()) return;  // an idle connection ended or timed out
    if (error == asio::error::operation_aborted)
      return Send(Rejection(408, "the request took too long"), false);
    if (error == http::error::body_limit) return Send(Rejection(413, "the body is over 16 MiB"), false);
    if (error == http::error::partial_message) return Send(Rejection(400, "the request is cut short"), false);
    Send(Rejection(400, "not a valid HTTP request"), false);
  }

  void Send(Reply reply, bool keepAlive) {
    response_ = {};
    response_.result(reply.status);
    response_.set(http::field::content_type, "application/json; charset=utf-8");
    response_.set(http::field::cache_control, "no-store");
    response_.keep_alive(keepAlive);
    response_.body() = std::move(reply.body);
    response_.prepare_payload();
    SetDeadline(patience_);
    http::async_write(socket_, response_, Then(&Session::OnSent));
  }

  void OnSent(error_code error) {
    if (error) return;
    std::string().swap(response_.body());  // an idle connection holds on to no save
    if (response_.keep_alive()) return ReadHeader();
    socket_.shutdown(tcp::socket::shutdown_send, error);
    parser_.reset();
    buffer_.clear();
    Drain(error);
  }

  // Closing with input unread would reset the connection before the peer has seen the reply.
  void Drain(error_code error) {
    if (!error) socket_.async_read_some(buffer_.prepare(kReadChunk), Then(&Session::Drain));
  }

  tcp::socket socket_;
  asio::steady_timer deadline_;
  const HttpServer::Handler& handler_;
  std::chrono::milliseconds patience_;
  std::string address_;
  boost::beast::flat_buffer buffer_{kBufferLimit};
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> response_;
};

tcp::acceptor Bind(asio::io_context& context, const HttpOptions& options) {
  try {
    tcp::resolver resolver(context);
    return {context, resolver.resolve(options.host, std::to_string(options.port)).begin()->endpoint()};
  } catch (const boost::system::system_error& error) {
    throw std::runtime_error(
        fmt::format("cannot listen on {}:{}: {}", options.host, options.port, error.code().message()));
  }
}

}  // namespace

Reply Rejection(int status, std::string_view reason) {
  return {status, fmt::format(R"({{"code":"{}","message":"{}"}})", status, reason)};
}

class HttpServer::Listener {
 public:
  explicit Listener(const HttpOptions& options) : options_(options), acceptor_(Bind(context_, options)) {}
  ~Listener() { Stop(); }

  std::uint16_t Port() const { return acceptor_.local_endpoint().port(); }

  void Start(Handler handler) {
    handler_ = std::move(handler);
    Accept();
    for (unsigned i = 0; i < options_.threads; ++i) threads_.emplace_back([this] { Run(); });
  }

  void Stop() {
    context_.stop();
    threads_.clear();
  }

 private:
  // An exception, such as for want of memory, ends the one connection whose step threw it.
  void Run() {
    while (!context_.stopped()) {
      try {
        context_.run();
      } catch (const std::exception& error) {
        Log(std::string("a connection failed: ") + error.what());
      }
    }
  }

  void Accept() {
    acceptor_.async_accept(asio::make_strand(context_), [this](error_code error, tcp::socket socket) {
      if (error) return PauseAccepting(error);
      Accept();
      std::make_shared<Session>(std::move(socket), handler_, options_.patience)->Start();
    });
  }

  // Mostly the process is out of descriptors, and trying again at once would only spin.
  void PauseAccepting(error_code error) {
    Log("cannot accept a connection: " + error.message());
    pause_.expires_after(kAcceptPause);
    pause_.async_wait([this](error_code) { Accept(); });
  }

  HttpOptions options_;
  Handler handler_;
  asio::io_context context_;
  tcp::acceptor acceptor_;
  asio::steady_timer pause_{context_};
  std::vector<std::jthread> threads_;
};

HttpServer::HttpServer(const HttpOptions& options) : listener_(std::make_unique<Listener>(options)) {}

HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::Port() const {
  return listener_->Port();
}

void HttpServer::Start(Handler handler) {
  listener_->Start(std::move(handler));
}

void HttpServer::Stop() {
  listener_->Stop();
}

}  // namespace stillpeak::server
