#include "platform/http.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <list>

#include "platform/log.h"
#include "platform/owned.h"

namespace platform {
namespace {

std::string encodeForm(const HttpFields& form) {
  const auto escape = [](const std::string& text) {
    const Owned<char, curl_free> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    return std::string(escaped.get());
  };
  std::string body;
  for (const auto& [name, value] : form)
    body += (body.empty() ? "" : "&") + escape(name) + "=" + escape(value);
  return body;
}

Owned<curl_slist, curl_slist_free_all> headerList(const HttpFields& headers) {
  // An empty "Expect:" keeps curl from waiting for leave to send a long body.
  curl_slist* list = curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : headers) {
    if (value.find_first_of("\r\n") != std::string::npos) continue;
    // "Name;" is curl's way to say that an empty header is to be sent, not removed.
    const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
    list = curl_slist_append(list, line.c_str());
  }
  return Owned<curl_slist, curl_slist_free_all>(list);
}

/// A proxy cannot reach a server on this machine.
std::string hostsWithoutProxy() {
  const char* chosen = std::getenv("no_proxy");
  if (!chosen) chosen = std::getenv("NO_PROXY");
  const std::string hosts = chosen ? chosen : "";
  return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

std::size_t appendBody(char* data, std::size_t, std::size_t length, void* body) {
  static_cast<std::string*>(body)->append(data, length);
  return length;
}

/// One request on its way, with all that curl borrows meanwhile.
class Exchange {
 public:
  Exchange(CURLM* multi, const HttpPost& request, HttpClient::Completion completion)
      : multi_(multi), headers_(headerList(request.headers)), completion_(std::move(completion)) {
    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, encodeForm(request.form).c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response_.body);
    curl_multi_add_handle(multi_, easy);
  }
  ~Exchange() { curl_multi_remove_handle(multi_, easy_.get()); }

  bool uses(const CURL* easy) const { return easy == easy_.get(); }

  /// The call of the completion with all that came back.
  std::function<void()> finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    response_.networkError = result != CURLE_OK;
    response_.unsent = result == CURLE_COULDNT_CONNECT || result == CURLE_COULDNT_RESOLVE_HOST ||
                       result == CURLE_COULDNT_RESOLVE_PROXY;
    if (response_.networkError) {
      response_.error = curl_easy_strerror(result);
    } else if (response_.httpError()) {
      response_.error = fmt::format("HTTP status {}", status);
    }
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(easy_.get(), CURLH_HEADER, -1, header))) {
      response_.headers.emplace_back(header->name, header->value);
    }
    return [completion = std::move(completion_), response = std::move(response_)]() mutable {
      completion(std::move(response));
    };
  }

 private:
  CURLM* multi_;
  Owned<curl_slist, curl_slist_free_all> headers_;
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  HttpClient::Completion completion_;
  HttpResponse response_;
};

/// curl starts the SSH library it is built with, and that starts all of OpenSSL (some 2 MB): we speak
/// no SSH, so start it first without its cryptography. Nothing is done where curl carries no SSH.
void startSshWithoutCryptography() {
  constexpr int kNoCryptography = 1;  // LIBSSH2_INIT_NO_CRYPTO
  using Start = int (*)(int);
  [[maybe_unused]] static const bool started = [] {
    const auto start = reinterpret_cast<Start>(dlsym(RTLD_DEFAULT, "libssh2_init"));
    return start && start(kNoCryptography) == 0;
  }();
}

struct CurlLibrary {
  CurlLibrary() {
    startSshWithoutCryptography();
    curl_global_init(CURL_GLOBAL_DEFAULT);
  }
  ~CurlLibrary() { curl_global_cleanup(); }
};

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
  CurlLibrary library;
  Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
  std::list<Exchange> running;
  std::deque<std::function<void()>> ended;

  void advance() {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
      const auto exchange = std::ranges::find_if(
          running, [&](const Exchange& each) { return each.uses(message->easy_handle); });
      ended.push_back(exchange->finish(message->data.result));
      running.erase(exchange);
    }
  }
};

HttpClient::HttpClient() : state_(std::make_unique<State>()) {}
HttpClient::~HttpClient() = default;

void HttpClient::post(const HttpPost& request, Completion completion) {
  state_->running.emplace_back(state_->multi.get(), request, std::move(completion));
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
  curl_multi_poll(state_->multi.get(), nullptr, 0, static_cast<int>(limit.count()), nullptr);
  state_->advance();
}

int HttpClient::running() const { return static_cast<int>(state_->running.size()); }

}  // namespace platform
