#include "server/http.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <future>
#include <list>

namespace server {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = 8192;
constexpr int kBadGateway = 502;
/// How long a connection kept for further requests may stand idle.
constexpr int kIdleSeconds = 2;

/// A thread to each connection: with a fixed pool, a few slow requests would hold up all others.
class ConnectionThreads : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> serve) override {
    running_.remove_if([](const auto& connection) {
      return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    running_.push_back(std::async(std::launch::async, std::move(serve)));
  }
  void shutdown() override { running_.clear(); }

 private:
  std::list<std::future<void>> running_;
};

Request read(const httplib::Request& in) {
  Request request{
      .path = in.matches[1], .form = {in.params.begin(), in.params.end()}, .clientPort = in.remote_port};
  for (const auto& [name, value] : in.headers) {
    std::string key = name;
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
    request.headers.emplace(std::move(key), value);
  }
  return request;
}

void write(const Response& response, httplib::Response& out) {
  out.status = response.status;
  out.headers.insert(response.headers.begin(), response.headers.end());
  out.set_content(response.body, "application/json");
}

/// The library drops a connection only when a body it has announced fails to come.
void cut(httplib::Response& out) {
  out.status = kBadGateway;
  out.set_content_provider(1, "application/json",
                           [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

}  // namespace

class HttpListener::Socket : public httplib::Server {
 public:
  explicit Socket(int repliesPerConnection) {
    new_task_queue = [] { return new ConnectionThreads; };
    set_tcp_nodelay(true);
    set_payload_max_length(kMaxBodyBytes);
    // Connecting costs next to nothing on loopback, whereas an idle connection would delay stopping.
    set_keep_alive_max_count(repliesPerConnection);
    set_keep_alive_timeout(repliesPerConnection > 1 ? kIdleSeconds : 1);
    // The library's default, SO_REUSEPORT, would let a second server share the port unnoticed.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
  }

  int bind(int port) {
    const int bound = port == 0 ? bind_to_any_port(kHost) : bind_to_port(kHost, port) ? port : -1;
    if (bound < 0)
      throw std::runtime_error(fmt::format("cannot listen on {}:{}: is the port in use?", kHost, port));
    ::listen(svr_sock_,
             SOMAXCONN);  // The built-in backlog of 5 would stall a burst of requests for a second.
    return bound;
  }
};

HttpListener::HttpListener(int port, Handler handler, int repliesPerConnection)
    : socket_(std::make_unique<Socket>(repliesPerConnection)), port_(socket_->bind(port)) {
  socket_->Post(fmt::format("{}(/.*)", kBasePath),
                [handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
                  const auto response = handler(read(in));
                  response ? write(*response, out) : cut(out);
                });
  thread_ = std::thread([this] { socket_->listen_after_bind(); });
  // A stop that came before the accept loop had begun would be lost.
  while (!socket_->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
  socket_->stop();
  thread_.join();
}

std::string HttpListener::url() const { return fmt::format("http://{}:{}{}", kHost, port_, kBasePath); }

}  // namespace server
