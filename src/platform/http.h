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
  std::string url;     ///< http:// or https://; anything else, or a control character, is not sent.
  HttpFields headers;  ///< One whose value holds a line break is left out.
  HttpFields form;     ///< URL-encoded on the way, so a value may hold anything.
  std::chrono::milliseconds timeout{};  ///< For the whole exchange: connecting, sending and reading.
};

struct HttpResponse {
  int status = 0;  ///< 0 when nothing came back.
  /// No whole reply came: a drop after sending is a lost exchange, as a time-out is.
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

/// Carries any number of exchanges at once, each on a thread and a connection of its own, so that the frame
/// never waits and no request is sent twice. Completions run on the thread that polls.
class HttpClient {
 public:
  using Completion = std::function<void(HttpResponse)>;

  HttpClient();
  virtual ~HttpClient();

  virtual void post(const HttpPost& request, Completion completion);
  /// Runs the completions of the exchanges that have ended, in the order of their posts.
  virtual void poll();
  /// Sleeps up to `limit`, or until an exchange ends. Runs no completion.
  void wait(std::chrono::milliseconds limit);
  /// Exchanges that have not ended yet.
  int running() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
