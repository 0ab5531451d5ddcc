#include "platform/http.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <openssl/opensslv.h>
#include <openssl/ssl.h>
#include <pthread.h>
#include <signal.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/http_exchanges.h"
#include "platform/log.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A stop that comes while a connection is being made finds nothing to cut yet.
constexpr auto kStopAgain = 20ms;

struct HttpModule {
  OpenHttp open = nullptr;
  std::string problem;               ///< Why there is none.
  std::atomic<bool> failed = false;  ///< Set once `problem` is written.
};

HttpModule loadedModule;

/// cpp-httplib starts OpenSSL with all of its error texts, some 0.7 MB that nothing reads: started first
/// without them, OpenSSL ignores the later call's wish.
void startOpenSslWithoutErrorTexts() {
#define TALVORINE_TEXT(value) #value
#define TALVORINE_LIBRARY(version) "libssl.so." TALVORINE_TEXT(version)
  void* library = dlopen(TALVORINE_LIBRARY(OPENSSL_SHLIB_VERSION), RTLD_NOW | RTLD_LOCAL);
#undef TALVORINE_LIBRARY
#undef TALVORINE_TEXT
  using Start = int (*)(std::uint64_t, const OPENSSL_INIT_SETTINGS*);
  const auto start = library ? reinterpret_cast<Start>(dlsym(library, "OPENSSL_init_ssl")) : nullptr;
  if (start) start(OPENSSL_INIT_NO_LOAD_SSL_STRINGS | OPENSSL_INIT_NO_LOAD_CRYPTO_STRINGS, nullptr);
}

/// Loaded by the first request of the run, on its thread, and kept: OpenSSL is not made to be unloaded.
OpenHttp httpModule() {
  static std::once_flag loaded;
  std::call_once(loaded, [] {
    startOpenSslWithoutErrorTexts();
    std::error_code unread;
    const auto besideProgram = std::filesystem::read_symlink("/proc/self/exe", unread).parent_path();
    void* handle = dlopen((besideProgram / kHttpModuleName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle) loadedModule.open = reinterpret_cast<OpenHttp>(dlsym(handle, kOpenHttpSymbol));
    if (loadedModule.open) return;
    const char* why = dlerror();
    loadedModule.problem = why ? why : "the HTTP module has no entry point";
    loadedModule.failed = true;
  });
  return loadedModule.open;
}

/// Once, and on the thread that polls: the log is not written from the exchanges' threads.
void reportMissingModule() {
  static bool told = false;
  if (loadedModule.failed && !std::exchange(told, true))
    logError("Nothing can be sent: {}", loadedModule.problem);
}

bool holdsControl(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

std::string escape(std::string_view text) {
  std::string escaped;
  for (const unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    escaped += unreserved ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

std::string encodeForm(const HttpFields& form) {
  std::string body;
  for (const auto& [name, value] : form)
    body += (body.empty() ? "" : "&") + escape(name) + "=" + escape(value);
  return body;
}

/// A port, where the host is followed by one, is a number that a port can be.
bool portIsSound(std::string_view authority) {
  const std::size_t colon = authority.rfind(':');
  const std::size_t bracket = authority.rfind(']');
  if (colon == authority.npos || (bracket != authority.npos && colon < bracket)) return true;
  const std::string_view digits = authority.substr(colon + 1);
  int port = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  return error == std::errc{} && end == digits.data() + digits.size() && port > 0 && port <= 0xffff;
}

/// Nothing for an address that is no plain http or https URL: a space or a line break in it would change
/// the request line, a user's name before the host would be taken for the host, and a port out of range
/// is no address at all.
std::optional<HttpWireRequest> onTheWire(const HttpPost& post) {
  const std::string_view url = post.url;
  if (holdsControl(url) || url.find(' ') != url.npos) return std::nullopt;
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (!url.starts_with(scheme)) continue;
    const std::size_t pathStart = std::min(url.find_first_of("/?#", scheme.size()), url.size());
    const std::string_view origin = url.substr(0, pathStart);
    const std::string_view authority = origin.substr(scheme.size());
    if (authority.empty() || authority.find('@') != authority.npos || !portIsSound(authority))
      return std::nullopt;
    std::string target(url.substr(pathStart, url.find('#', pathStart) - pathStart));
    if (!target.starts_with('/')) target.insert(0, "/");

    HttpWireRequest wire{.origin = std::string(origin),
                         .target = std::move(target),
                         .body = encodeForm(post.form),
                         .timeout = post.timeout};
    for (const auto& [name, value] : post.headers) {
      if (!holdsControl(name) && !holdsControl(value)) wire.headers.emplace_back(name, value);
    }
    return wire;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> HttpResponse::header(std::string_view name) const {
  std::optional<std::string> last;
  for (const auto& [candidate, value] : headers) {
    if (candidate.size() == name.size() && strncasecmp(candidate.data(), name.data(), name.size()) == 0) {
      last = value;
    }
  }
  return last;
}

struct HttpClient::State {
  /// Shared by the thread that posted it, the thread that carries it and the watch over the time-outs.
  struct Exchange {
    Clock::time_point deadline = Clock::time_point::max();
    std::shared_ptr<HttpExchange> carrier;  ///< While it is being made.
    bool stopped = false;
    bool ended = false;
    HttpResponse response;
  };

  /// Outlives the client for the threads that still carry an exchange.
  struct Shared {
    std::mutex mutex;  ///< Guards everything here and in the exchanges.
    std::condition_variable changed;
    std::list<std::shared_ptr<Exchange>> running;
    int endings = 0;
    bool closing = false;
  };

  struct Posted {
    std::shared_ptr<Exchange> exchange;
    Completion completion;
  };

  static void carry(const std::shared_ptr<Shared>& shared, const std::shared_ptr<Exchange>& exchange,
                    const HttpWireRequest& wire) {
    // A server that hangs up while the request is written would end the program with SIGPIPE: held back
    // on this thread, it is dropped with the thread, and the write fails instead.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    HttpResponse response{.networkError = true, .unsent = true, .error = "the HTTP module is missing"};
    if (const OpenHttp open = httpModule()) {
      std::shared_ptr<HttpExchange> carrier;
      try {
        carrier.reset(open(wire));
      } catch (const std::exception& error) {
        // Thrown before a connection was made: nothing can have been sent.
        response.error = error.what();
      }
      bool stopped = false;
      {
        const std::scoped_lock lock(shared->mutex);
        stopped = exchange->stopped;
        exchange->carrier = carrier;
      }
      if (carrier) {
        try {
          response = stopped ? HttpResponse{.networkError = true, .unsent = true, .error = "no time was left"}
                             : carrier->run();
        } catch (const std::exception& error) {
          // Where it was thrown, the request may have gone out: a lost exchange, as a time-out is.
          response = {.networkError = true, .error = error.what()};
        }
      }
      const std::scoped_lock lock(shared->mutex);
      exchange->carrier.reset();
    }
    const std::scoped_lock lock(shared->mutex);
    if (exchange->stopped && !response.unsent) {
      response = {.networkError = true, .error = fmt::format("no reply within {} ms", wire.timeout.count())};
    }
    end(*shared, exchange, std::move(response));
  }

  /// With the mutex held.
  static void end(Shared& shared, const std::shared_ptr<Exchange>& exchange, HttpResponse response) {
    exchange->response = std::move(response);
    exchange->ended = true;
    shared.running.remove(exchange);
    ++shared.endings;
    shared.changed.notify_all();
  }

  /// Cuts the exchanges that have run out of time. The cut is made outside the lock: it may wait for a
  /// connection that is being made.
  static void watch(const std::shared_ptr<Shared>& shared) {
    std::unique_lock lock(shared->mutex);
    while (!shared->closing) {
      const Clock::time_point now = Clock::now();
      Clock::time_point next = Clock::time_point::max();
      std::vector<std::shared_ptr<HttpExchange>> overdue;
      for (const auto& exchange : shared->running) {
        if (now < exchange->deadline) {
          next = std::min(next, exchange->deadline);
          continue;
        }
        exchange->stopped = true;
        if (exchange->carrier) overdue.push_back(exchange->carrier);
        next = std::min(next, now + kStopAgain);
      }
      if (!overdue.empty()) {
        lock.unlock();
        for (const auto& carrier : overdue) carrier->stop();
        lock.lock();
      }
      if (next == Clock::time_point::max()) {
        shared->changed.wait(lock);
      } else {
        shared->changed.wait_until(lock, next);
      }
    }
  }

  std::shared_ptr<Shared> shared = std::make_shared<Shared>();
  std::list<Posted> posted;  ///< Oldest first, until polled. Only the posting thread touches it.
  std::thread watcher;
};

HttpClient::HttpClient() : state_(std::make_unique<State>()) {}

HttpClient::~HttpClient() {
  std::vector<std::shared_ptr<HttpExchange>> carriers;
  {
    const std::scoped_lock lock(state_->shared->mutex);
    state_->shared->closing = true;
    for (const auto& exchange : state_->shared->running) {
      exchange->stopped = true;
      if (exchange->carrier) carriers.push_back(exchange->carrier);
    }
    state_->shared->changed.notify_all();
  }
  for (const auto& carrier : carriers) carrier->stop();
  if (state_->watcher.joinable()) state_->watcher.join();
}

void HttpClient::post(const HttpPost& request, Completion completion) {
  auto exchange = std::make_shared<State::Exchange>();
  if (request.timeout > 0ms) exchange->deadline = Clock::now() + request.timeout;
  state_->posted.push_back({exchange, std::move(completion)});
  const std::shared_ptr<State::Shared>& shared = state_->shared;

  std::optional<HttpWireRequest> wire = onTheWire(request);
  const std::scoped_lock lock(shared->mutex);
  if (!wire) {
    return State::end(*shared, exchange, {.networkError = true, .unsent = true, .error = "not an HTTP URL"});
  }
  shared->running.push_back(exchange);
  shared->changed.notify_all();
  try {
    if (!state_->watcher.joinable()) state_->watcher = std::thread(State::watch, shared);
    std::thread(State::carry, shared, exchange, std::move(*wire)).detach();
  } catch (const std::system_error& error) {
    State::end(*shared, exchange, {.networkError = true, .unsent = true, .error = error.what()});
  }
}

void HttpClient::poll() {
  std::vector<std::pair<Completion, HttpResponse>> ended;
  {
    const std::scoped_lock lock(state_->shared->mutex);
    std::erase_if(state_->posted, [&](State::Posted& posted) {
      if (!posted.exchange->ended) return false;
      ended.emplace_back(std::move(posted.completion), std::move(posted.exchange->response));
      return true;
    });
  }
  if (!ended.empty()) reportMissingModule();
  for (auto& [completion, response] : ended) completion(std::move(response));
}

void HttpClient::wait(std::chrono::milliseconds limit) {
  State::Shared& shared = *state_->shared;
  std::unique_lock lock(shared.mutex);
  const int seen = shared.endings;
  shared.changed.wait_for(lock, limit, [&] { return shared.endings != seen || shared.running.empty(); });
}

int HttpClient::running() const {
  const std::scoped_lock lock(state_->shared->mutex);
  return static_cast<int>(state_->shared->running.size());
}

}  // namespace platform
