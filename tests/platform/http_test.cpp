/*
 * Runs the HTTP client against servers on the same machine and checks what goes over the wire and
 * how each failure is reported. The plain server is driven by hand: a test posts, receives the
 * exchange, then answers it, stalls or hangs up, and finally waits for the response. Two flags
 * matter throughout: networkError says that no usable reply came, and unsent that the server
 * cannot have read any of the request. A request that may have been read must never be reported as
 * unsent.
 */
#include "platform/http.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>

#include <cstdlib>
#include <thread>

#include "support/temporary_folder.h"
#include "support/wire_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class HttpTest : public testing::Test {
 protected:
  // Takes a path and puts the test server's origin before it; tests of whole URLs call http.post
  // themselves.
  void post(HttpPost request) {
    request.url = server.origin() + request.url;
    http.post(request, [this](HttpResponse response) { responses.push_back(std::move(response)); });
  }

  // Client and server take turns on this thread: wait lets the client send, and pump lets the
  // server read. The exchange is handed out unanswered, so a test can hold several at once.
  WireServer::Exchange receive() {
    while (server.unanswered.empty()) {
      http.wait(1ms);
      server.pump();
    }
    WireServer::Exchange exchange = server.unanswered.front();
    server.unanswered.pop_front();
    return exchange;
  }

  HttpResponse nextResponse() {
    // Responses from before the call are dropped, so the one returned arrived during it. The
    // server is not pumped here.
    for (responses.clear(); responses.empty(); http.poll()) http.wait(1ms);
    return responses.front();
  }

  /// Gives a repeat time to come.
  void listen(std::chrono::milliseconds duration) {
    // Only the server is pumped, so a request already on its way would turn up in its paths.
    for (const auto end = std::chrono::steady_clock::now() + duration;
         std::chrono::steady_clock::now() < end;) {
      std::this_thread::sleep_for(1ms);
      server.pump();
    }
  }

  WireServer server;
  HttpClient http;
  std::vector<HttpResponse> responses;
};

TEST_F(HttpTest, NoValueCanAddAFieldOrAHeader) {
  post({"/a",
        {{"z", "1"}, {"evil", "x\r\nadmin: 1"}, {"empty", ""}, {"a", "2"}},
        {{"nick", "ミ&gold=9 +"}, {"e", ""}}});
  const auto exchange = receive();
  // A value with a line break costs the whole header, not just the part after the break, while an
  // empty value is still sent.
  EXPECT_THAT(exchange.head,
              AllOf(HasSubstr("\r\nz: 1\r\n"), HasSubstr("\r\nempty: \r\n"), HasSubstr("\r\na: 2\r\n"),
                    Not(HasSubstr("evil")), Not(HasSubstr("admin"))));
  EXPECT_THAT(exchange.head, HasSubstr("application/x-www-form-urlencoded"));
  // The & and = of the value are escaped, so gold=9 stays part of nick. A space becomes %20, and a
  // plus sign %2B, as a bare plus would be read as a space.
  EXPECT_EQ(exchange.body, "nick=%E3%83%9F%26gold%3D9%20%2B&e=");
}

TEST_F(HttpTest, AStalledExchangeHoldsUpNoOther) {
  post({"/slow"});
  const auto slow = receive();
  post({"/quick"});
  receive().answer(555, "closed", "Retry-At: 4\r\n");

  const HttpResponse quick = nextResponse();
  EXPECT_EQ(quick.status, 555);
  EXPECT_TRUE(quick.httpError());
  EXPECT_FALSE(quick.networkError);
  // Header names match in any case but only as a whole: "retry" does not find Retry-At.
  EXPECT_EQ(quick.header("retry-at"), "4");
  EXPECT_EQ(quick.header("retry"), std::nullopt);
  EXPECT_EQ(http.running(), 1);

  slow.answer(200, "late");
  const HttpResponse late = nextResponse();
  EXPECT_EQ(late.body, "late");
  EXPECT_EQ(late.error, "");
}

TEST_F(HttpTest, APostReachesTheServerOnceWhateverBecomesOfItsConnection) {
  // A purchase dropped after the server has read it, once after a reply that keeps the connection and once
  // after one that closes it: nothing may go again by itself, and the loss may not pass for "not sent".
  int posts = 0;
  for (const bool keepsAlive : {true, false}) {
    SCOPED_TRACE(keepsAlive ? "kept alive" : "closed after each reply");
    // The paths start afresh in each round but the connections do not, so posts keeps counting: 2
    // after the first round, 4 after the second.
    server.paths.clear();
    post({.url = "/goods", .timeout = 2s});
    const auto goods = receive();
    EXPECT_THAT(goods.head, HasSubstr("\r\nConnection: close\r\n"));
    keepsAlive ? goods.answer(200, "list") : goods.answerAndClose(200, "list");
    EXPECT_EQ(nextResponse().body, "list");

    post({.url = "/buy", .timeout = 2s});
    receive().hangUp();
    const HttpResponse lost = nextResponse();
    EXPECT_TRUE(lost.networkError);
    // The server had read the purchase, so calling it unsent would invite a second one.
    EXPECT_FALSE(lost.unsent);
    EXPECT_EQ(lost.status, 0);
    listen(100ms);
    EXPECT_THAT(server.paths, testing::ElementsAre("/goods", "/buy"));
    posts += 2;
    EXPECT_EQ(server.connectionCount(), posts) << "one connection an exchange";
  }
}

TEST_F(HttpTest, AHangUpWhileTheRequestIsSentEndsOnlyTheExchange) {
  // With 16 MiB of text, the request is still being sent when the connection first shows up at the
  // server.
  post({.url = "/long", .form = {{"text", std::string(16 << 20, 'x')}}, .timeout = 5s});
  while (server.connectionCount() == 0) {
    http.wait(1ms);
    server.pump();
  }
  server.hangUpOnAll();
  const HttpResponse response = nextResponse();
  EXPECT_TRUE(response.networkError);
  EXPECT_FALSE(response.unsent) << "part of it may have been read";
}

TEST_F(HttpTest, TheTimeOutCoversTheWholeExchange) {
  // A server that keeps sending, a byte at a time, never lets a single read wait long.
  post({.url = "/trickle", .timeout = 100ms});
  const auto trickle = receive();
  const auto start = std::chrono::steady_clock::now();
  const std::string head = "HTTP/1.1 200 OK\r\nX-Filler: ";
  // Once the head is used up, the x's go on lengthening the X-Filler value, so the headers never
  // end. The 3 s only stop the loop if the time-out fails to.
  for (std::size_t sent = 0; http.running() > 0 && std::chrono::steady_clock::now() - start < 3s; ++sent) {
    const char byte = sent < head.size() ? head[sent] : 'x';
    // The client may already have closed the socket; without MSG_NOSIGNAL, writing to it would
    // raise SIGPIPE and end the test program.
    send(trickle.socket, &byte, 1, MSG_NOSIGNAL);
    http.wait(5ms);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  const HttpResponse response = nextResponse();
  EXPECT_TRUE(response.networkError);
  EXPECT_FALSE(response.unsent);
  EXPECT_NE(response.error, "");
}

TEST_F(HttpTest, NothingIsSentToAnAddressThatIsNoHttpUrl) {
  // Besides a wrong scheme, a space, a line break and a missing scheme, the list has ports that
  // are too large, zero or not a number, and a URL without a host.
  for (const char* url :
       {"ftp://127.0.0.1/a", "http://127.0.0.1/a b", "http://127.0.0.1/a\r\nX: 1", "127.0.0.1",
        "http://127.0.0.1:99999999999/a", "http://127.0.0.1:0/a", "http://127.0.0.1:80x/a", "http://:80/a"}) {
    http.post({.url = url}, [this](HttpResponse response) { responses.push_back(std::move(response)); });
    const HttpResponse refused = nextResponse();
    EXPECT_TRUE(refused.networkError) << url;
    EXPECT_TRUE(refused.unsent) << url;
  }
}

/// A TLS server on loopback with a certificate of its own for 127.0.0.1, made for the test.
class TlsServer {
 public:
  TlsServer() {
    // The certificate is self-signed, so it can also serve as the authority that vouches for it.
    // Clients look for an IP address in subjectAltName, not in the CN.
    const std::string made = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj "
        "/CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}' 2>/dev/null",
        key.string(), certificate.string());
    if (std::system(made.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
    // Built only now, since the constructor reads both files; hence the optional.
    server_.emplace(certificate.c_str(), key.c_str());
    server_->Post("/Talvorine/servertime", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content("over TLS: " + request.body, "application/json");
    });
    // Bound before the thread starts, so the port is known and connections can queue even if
    // listening begins a little later.
    port = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
  }
  ~TlsServer() {
    // The thread stays in listen_after_bind until stop, so joining first would wait for ever.
    server_->stop();
    thread_.join();
  }

  // Comes before key and certificate, whose paths are made from it, and outlives the server
  // declared below.
  test::TemporaryFolder folder;
  const std::filesystem::path key = folder.path() / "key.pem",
                              certificate = folder.path() / "certificate.pem";
  int port = 0;

 private:
  std::optional<httplib::SSLServer> server_;
  std::thread thread_;
};

TEST_F(HttpTest, AnHttpsUrlIsServedOnlyByAServerThatItsCertificateVouchesFor) {
  const TlsServer tls;
  const std::string url = fmt::format("https://127.0.0.1:{}/Talvorine/servertime", tls.port);
  const auto exchange = [&] {
    http.post({.url = url, .form = {{"a", "1"}}, .timeout = 5s},
              [this](HttpResponse response) { responses.push_back(std::move(response)); });
    return nextResponse();
  };
  const HttpResponse untrusted = exchange();
  EXPECT_TRUE(untrusted.networkError);
  EXPECT_TRUE(untrusted.unsent) << "no request goes to a server that may not be the one named";

  // OpenSSL takes its trusted certificates from the file named here. The same client refused this
  // server a moment ago, so the setting must take effect for a new exchange. It is removed again
  // so that later tests do not trust this certificate.
  setenv("SSL_CERT_FILE", tls.certificate.c_str(), 1);
  const HttpResponse trusted = exchange();
  unsetenv("SSL_CERT_FILE");
  EXPECT_EQ(trusted.status, 200) << trusted.error;
  EXPECT_EQ(trusted.body, "over TLS: a=1");
}

TEST_F(HttpTest, SilenceAndAHangUpAreNetworkErrors) {
  post({"/dropped"});
  receive().hangUp();
  EXPECT_TRUE(nextResponse().networkError);

  // Nothing pumps the server from here on, so only the time-out can end the exchange.
  post({.url = "/unanswered", .timeout = 20ms});
  const HttpResponse response = nextResponse();
  EXPECT_TRUE(response.networkError);
  EXPECT_EQ(response.status, 0);
  EXPECT_NE(response.error, "");
}

}  // namespace
}  // namespace platform
