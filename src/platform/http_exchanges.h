#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "platform/http.h"

namespace platform {

/// What the HTTP module gives; `HttpClient` is its face to the program. libcurl and the many libraries of its
/// protocols load with the module, when the first request is sent.
class HttpExchanges {
 public:
  HttpExchanges() = default;
  virtual ~HttpExchanges() = default;
  HttpExchanges(const HttpExchanges&) = delete;
  HttpExchanges& operator=(const HttpExchanges&) = delete;

  virtual void post(const HttpPost& request, HttpClient::Completion completion) = 0;
  /// Moves every exchange on, and gives the calls of the completions of those that have ended.
  virtual std::vector<std::function<void()>> advance() = 0;
  /// Sleeps up to `limit` for traffic.
  virtual void wait(std::chrono::milliseconds limit) = 0;
  virtual int running() const = 0;
};

/// The module's one entry point. Gives an owning pointer.
using OpenHttp = HttpExchanges* (*)();
inline constexpr const char* kOpenHttpSymbol = "talvorineOpenHttp";
inline constexpr const char* kHttpModuleName = "talvorine-http.so";

}  // namespace platform
