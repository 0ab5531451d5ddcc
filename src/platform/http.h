#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Names and values, in order.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpPost {
  std::string url;
  HttpFields headers;  ///< One whose value holds a line break is left out.
  HttpFields form;     ///< URL-encoded on the way, so a value may hold anything.
  std::chrono::milliseconds timeout{};
};

struct HttpResponse {
  int status = 0;  ///< 0 when nothing came back.
  bool networkError = false;
  /// No connection could be made, so the request cannot have reached the server.
  bool unsent = false;
  std::string error;  ///< Empty when neither kind of error occurred.
  HttpFields headers;
  std::string body;

  bool httpError() const { return status >= 400; }
  /// The last header of that name, in any case.
  std::optional<std::string> header(std::string_view name) const;
};

/// Carries any number of exchanges at once without blocking, and reuses its connections.
class HttpClient {
 public:
  using Completion = std::function<void(HttpResponse)>;

  HttpClient();
  virtual ~HttpClient();

  virtual void post(const HttpPost& request, Completion completion);
  /// Moves every exchange on, and runs the completions of those that have ended.
  virtual void poll();
  /// Moves every exchange on, sleeping up to `limit` for traffic. Runs no completion.
  void wait(std::chrono::milliseconds limit);
  /// Exchanges that have not ended yet.
  int running() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
