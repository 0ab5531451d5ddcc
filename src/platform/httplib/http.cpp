// The HTTP module: cpp-httplib, and the OpenSSL that it is built with, are loaded only with it.

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>

#include "platform/http_exchanges.h"

namespace platform {
namespace {

/// Whether the request can have reached the server: only then may it go again.
bool failedBeforeSending(httplib::Error error) {
  switch (error) {
    case httplib::Error::Connection:
    case httplib::Error::BindIPAddress:
    case httplib::Error::SSLConnection:
    case httplib::Error::SSLLoadingCerts:
    case httplib::Error::SSLServerVerification: return true;
    default: return false;
  }
}

std::string describe(httplib::Error error) {
  switch (error) {
    case httplib::Error::Connection: return "no connection could be made";
    case httplib::Error::Read: return "the connection ended before the whole reply had come";
    case httplib::Error::Write: return "the connection ended while the request was sent";
    case httplib::Error::SSLConnection: return "the TLS handshake failed";
    case httplib::Error::SSLServerVerification: return "the server's certificate is not trusted for its name";
    default: return "the exchange failed: " + httplib::to_string(error);
  }
}

class HttplibExchange final : public HttpExchange {
 public:
  explicit HttplibExchange(const HttpWireRequest& request) : request_(request), client_(request.origin) {
    // No connection is kept or used twice, and nothing is sent again by the library.
    client_.set_keep_alive(false);
    client_.set_follow_location(false);
    // These bound each wait; the caller bounds the whole exchange by stopping it.
    if (request.timeout > std::chrono::milliseconds(0)) {
      client_.set_connection_timeout(request.timeout);
      client_.set_read_timeout(request.timeout);
      client_.set_write_timeout(request.timeout);
    }
  }

  HttpResponse run() override {
    if (!client_.is_valid()) {
      return {.networkError = true, .unsent = true, .error = "cannot speak to " + request_.origin};
    }
    httplib::Headers headers(request_.headers.begin(), request_.headers.end());
    httplib::Result result =
        client_.Post(request_.target, headers, request_.body, "application/x-www-form-urlencoded");
    if (!result) {
      return {.networkError = true,
              .unsent = failedBeforeSending(result.error()),
              .error = describe(result.error())};
    }
    HttpResponse response{.status = result->status,
                          .headers = {result->headers.begin(), result->headers.end()},
                          .body = std::move(result.value().body)};
    if (response.httpError()) response.error = fmt::format("HTTP status {}", response.status);
    return response;
  }

  void stop() override { client_.stop(); }

 private:
  HttpWireRequest request_;
  httplib::Client client_;
};

}  // namespace
}  // namespace platform

extern "C" [[gnu::visibility("default")]] platform::HttpExchange* talvorineOpenHttp(
    const platform::HttpWireRequest& request) {
  return new platform::HttplibExchange(request);
}
