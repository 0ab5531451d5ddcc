// The HTTP module: libcurl and the libraries of its protocols are loaded only with it.

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <list>

#include "platform/http_exchanges.h"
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

class CurlExchanges final : public HttpExchanges {
 public:
  void post(const HttpPost& request, HttpClient::Completion completion) override {
    running_.emplace_back(multi_.get(), request, std::move(completion));
  }

  std::vector<std::function<void()>> advance() override {
    std::vector<std::function<void()>> ended;
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
      const auto exchange = std::ranges::find_if(
          running_, [&](const Exchange& each) { return each.uses(message->easy_handle); });
      ended.push_back(exchange->finish(message->data.result));
      running_.erase(exchange);
    }
    return ended;
  }

  void wait(std::chrono::milliseconds limit) override {
    curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(limit.count()), nullptr);
  }

  int running() const override { return static_cast<int>(running_.size()); }

 private:
  CurlLibrary library_;
  Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
  std::list<Exchange> running_;
};

}  // namespace
}  // namespace platform

extern "C" [[gnu::visibility("default")]] platform::HttpExchanges* talvorineOpenHttp() {
  return new platform::CurlExchanges;
}
