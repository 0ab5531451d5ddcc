#pragma once

#include <chrono>
#include <string>

#include "platform/http.h"

namespace platform {

/// A request as it goes on the wire: the address split, the headers checked and the form encoded.
struct HttpWireRequest {
  std::string origin;  ///< "http://host:port" or "https://host:port".
  std::string target;  ///< The path and whatever follows it.
  HttpFields headers;
  std::string body;
  std::chrono::milliseconds timeout{};
};

/// One exchange over a connection of its own, made by the HTTP module; `HttpClient` is its face to the
/// program. cpp-httplib and the OpenSSL that it is built with load with the module, when the first request
/// is sent.
class HttpExchange {
 public:
  HttpExchange() = default;
  virtual ~HttpExchange() = default;
  HttpExchange(const HttpExchange&) = delete;
  HttpExchange& operator=(const HttpExchange&) = delete;

  /// Sends the request once and waits for the whole reply. Never sends it again.
  virtual HttpResponse run() = 0;
  /// From another thread: cuts the connection, so that `run` ends.
  virtual void stop() = 0;
};

/// The module's one entry point. Gives an owning pointer.
using OpenHttp = HttpExchange* (*)(const HttpWireRequest& request);
inline constexpr const char* kOpenHttpSymbol = "talvorineOpenHttp";
inline constexpr const char* kHttpModuleName = "talvorine-http.so";

}  // namespace platform
