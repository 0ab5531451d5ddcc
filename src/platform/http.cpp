#include "platform/http.h"

#include <dlfcn.h>
#include <strings.h>

#include <deque>
#include <filesystem>
#include <mutex>

#include "platform/http_exchanges.h"
#include "platform/log.h"

namespace platform {
namespace {

/// Loaded with the first request of the run, and kept: libcurl's TLS libraries are not made to be unloaded.
OpenHttp httpModule() {
  static std::once_flag loaded;
  static OpenHttp open = nullptr;
  std::call_once(loaded, [] {
    const auto besideProgram = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    void* handle = dlopen((besideProgram / kHttpModuleName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle) open = reinterpret_cast<OpenHttp>(dlsym(handle, kOpenHttpSymbol));
    if (!open) {
      const char* why = dlerror();
      logError("Nothing can be sent: {}", why ? why : "the HTTP module has no entry point");
    }
  });
  return open;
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
  std::unique_ptr<HttpExchanges> exchanges;  ///< Made with the first request.
  std::deque<std::function<void()>> ended;

  void advance() {
    for (auto& complete : exchanges->advance()) ended.push_back(std::move(complete));
  }
};

HttpClient::HttpClient() : state_(std::make_unique<State>()) {}
HttpClient::~HttpClient() = default;

void HttpClient::post(const HttpPost& request, Completion completion) {
  if (!state_->exchanges) {
    if (const OpenHttp open = httpModule()) state_->exchanges.reset(open());
  }
  if (state_->exchanges) return state_->exchanges->post(request, std::move(completion));
  HttpResponse failed{.networkError = true, .unsent = true, .error = "the HTTP module is missing"};
  state_->ended.push_back([completion = std::move(completion), failed = std::move(failed)]() mutable {
    completion(std::move(failed));
  });
}

void HttpClient::poll() {
  if (running() > 0) state_->advance();
  while (!state_->ended.empty()) {
    const auto complete = std::move(state_->ended.front());
    state_->ended.pop_front();
    complete();
  }
}

void HttpClient::wait(std::chrono::milliseconds limit) {
  if (running() == 0) return;
  state_->exchanges->wait(limit);
  state_->advance();
}

int HttpClient::running() const { return state_->exchanges ? state_->exchanges->running() : 0; }

}  // namespace platform
