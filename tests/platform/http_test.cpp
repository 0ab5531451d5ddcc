#include "platform/http.h"

#include "support/wire_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class HttpTest : public testing::Test {
 protected:
  void post(HttpPost request) {
    request.url = server.origin() + request.url;
    http.post(request, [this](HttpResponse response) { responses.push_back(std::move(response)); });
  }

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
    for (responses.clear(); responses.empty(); http.poll()) http.wait(1ms);
    return responses.front();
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
  EXPECT_THAT(exchange.head, HasSubstr("\r\nz: 1\r\nempty:\r\na: 2\r\n"));
  EXPECT_THAT(exchange.head, HasSubstr("application/x-www-form-urlencoded"));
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
  EXPECT_EQ(quick.header("retry-at"), "4");
  EXPECT_EQ(quick.header("retry"), std::nullopt);
  EXPECT_EQ(http.running(), 1);

  slow.answer(200, "late");
  const HttpResponse late = nextResponse();
  EXPECT_EQ(late.body, "late");
  EXPECT_EQ(late.error, "");
}

TEST_F(HttpTest, SilenceAndAHangUpAreNetworkErrors) {
  post({"/dropped"});
  receive().hangUp();
  EXPECT_TRUE(nextResponse().networkError);

  post({.url = "/unanswered", .timeout = 20ms});
  const HttpResponse response = nextResponse();
  EXPECT_TRUE(response.networkError);
  EXPECT_EQ(response.status, 0);
  EXPECT_NE(response.error, "");
}

}  // namespace
}  // namespace platform
