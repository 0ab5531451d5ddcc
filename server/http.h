#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace server {

using Fields = std::map<std::string, std::string, std::less<>>;

inline constexpr char kBasePath[] = "/Talvorine";

struct Request {
  std::string path;  ///< Below `kBasePath`, such as "/user/usercard".
  Fields headers;    ///< Names in lower case.
  Fields form;
  int clientPort = 0;  ///< Of the connection it came over.
};

struct Response {
  int status = 200;
  Fields headers;
  std::string body;
};

/// Serves POST requests below `kBasePath` on the loopback interface, from construction to destruction.
class HttpListener {
 public:
  /// Runs on the connection's own thread. Without a response the connection is cut.
  using Handler = std::function<std::optional<Response>(const Request&)>;

  /// Port 0 picks a free one. Throws std::runtime_error when the port cannot be had. Each connection is
  /// closed after `repliesPerConnection` replies, or once it stands idle.
  HttpListener(int port, Handler handler, int repliesPerConnection = 1);
  ~HttpListener();

  int port() const { return port_; }
  /// The base URL that a client is pointed at.
  std::string url() const;

 private:
  class Socket;

  std::unique_ptr<Socket> socket_;
  int port_;
  std::thread thread_;
};

}  // namespace server
