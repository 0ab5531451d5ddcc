/*
 * Runs the game's network layer against a small HTTP server inside the test, and checks what is
 * sent, what each kind of reply or failure leads to, and what reaches the player as an alert.
 * Requests queue in the gateway until a server time ping has succeeded, and then leave one per
 * fixed step. So most tests call connect first, then post or roundTrip, and finally look at the
 * noted callbacks, alerts, problems and log. Game time and network time are driven separately,
 * which lets a time-out of many seconds pass without waiting for it.
 */
#include <chrono>

#include "core/data/user_data.h"
#include "core/net/credentials.h"
#include "core/net/send.h"
#include "core/shell/alert.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "support/bare_game.h"
#include "support/wire_server.h"

namespace game {
namespace {

using namespace Message;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;

constexpr char kNoon[] = R"({"year": 2025, "month": 6, "day": 4, "hour": 12})";
constexpr char kDone[] = R"({"RESULT": 0})";

/// Notes the callbacks that reach it.
struct Receiver : Component {
  // Notes a 0, so that tests which only count callbacks can use the size of the list.
  void recvAny() { calls->push_back(0); }
  void recvNumber(const Request::CReqDailyReward& reply) { calls->push_back(reply.number); }

  // Points to the fixture's list and not to one of its own, because a test reads the notes after
  // this component is gone. It must be set before a callback arrives.
  std::vector<int>* calls = nullptr;
};

// Makes the methods known by name; send is given the callback as a string.
COMPONENT(Receiver) {
  CALLBACK(recvAny);
  CALLBACK(recvNumber);
}

/// Game time passes only when a test says so, or one fixed step at a time while requests wait to leave.
class Gateway : public BareGame {
 protected:
  Gateway() {
    // Set before any step runs, so that even the first ping goes to the test's server.
    gateway.mServerUrl = server.origin() + "/Talvorine";
    world().top().createChild("ServerMessgeBox").createChild("Canvas");
    create<SceneData>("SceneData", /*active=*/false);
    create<UserData>("UserData");
    receiver.calls = &calls;
    world().step(0);  // Runs the start hooks; fixed steps come only after those.
  }

  static void fixedStep() { world().step(World::kFixedStep); }
  // Goes by whole fixed steps and rounds down, so the time passed can be a little less than asked.
  // Checks around a time-out therefore leave 0.1 seconds on either side.
  static void wait(float seconds) {
    for (int step = 0; step < static_cast<int>(seconds / World::kFixedStep); ++step) fixedStep();
  }

  /// Lets the network run until `done`.
  void runUntil(const std::function<bool()>& done) {
    // Measured in real time, since game time stands still in this loop. A reply that never comes
    // ends the test with an exception instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("it never happened");
      // Three things take turns here: the client's transfers move on, a step of zero length hands
      // finished ones to the game, and the server reads what has arrived. The zero length keeps
      // the gateway's own time-outs from running.
      world().host().http.wait(1ms);
      world().step(0);
      server.pump();
    }
  }

  WireServer::Exchange nextPost() {
    runUntil([&] { return !server.unanswered.empty(); });
    // Takes the oldest unanswered request, whatever it is; a ping counts too. A test that expects
    // its own request must have dealt with the ping before.
    auto exchange = server.unanswered.front();
    server.unanswered.pop_front();
    return exchange;
  }

  /// Runs until no exchange is under way. One that nobody answers, such as a retry too many, fails the test.
  void settle() {
    // An exchange may end at any moment, and its completion may send another.
    do {
      runUntil([] { return world().host().http.running() == 0; });
      world().step(0);
    } while (world().host().http.running() > 0);
    EXPECT_THAT(server.unanswered, IsEmpty());
  }

  void connect(const char* time = kNoon, const char* headers = "") {
    // The fixed step makes the gateway send its ping, and the answer to it opens the way for the
    // queued requests.
    fixedStep();
    nextPost().answer(200, time, headers);
    settle();
  }

  // Needs a connected gateway: send only queues the request, and the fixed step is what lets it
  // leave. The exchange is handed back unanswered, so the test decides how it ends.
  template <class Kind>
  WireServer::Exchange post(Kind request, const char* callback = "recvAny") {
    send(request, receiver, callback);
    fixedStep();
    return nextPost();
  }

  // Returns the exchange after it is over, so that the head and body of the request can still be
  // examined.
  template <class Kind>
  WireServer::Exchange roundTrip(Kind request, const std::string& reply = kDone, const char* headers = "") {
    auto exchange = post(request);
    exchange.answer(200, reply, headers);
    settle();
    return exchange;
  }

  /// Closes the alerts, and gives the text and the button of each.
  static std::vector<std::pair<std::string, std::string>> takeAlerts() {
    std::vector<std::pair<std::string, std::string>> alerts;
    for (const Ref<Object>& object : alertCanvas().children()) {
      const NoticeSc& alert = *object->get<NoticeSc>();
      for (const Ref<Object>& button : {alert.okbutton, alert.Exitbutton, alert.logoutbut, alert.UPdate}) {
        // Gives one pair for each active button, so an alert that offered two buttons would show
        // up as two entries and fail the tests that expect one.
        if (button->active()) alerts.emplace_back(alert.Value->text(), button->name);
      }
      // Removing the alert matters beyond tidiness: while one is open, a further lost request
      // raises no second one.
      object->destroy();
    }
    return alerts;
  }

  WireServer server;
  std::vector<int> calls;
  PopupManager& hub = create<PopupManager>("PopupCanvas", /*active=*/false);
  NetworkManager& gateway = create<NetworkManager>("NetworkManager");
  Receiver& receiver = create<Receiver>("Receiver");
};

TEST_F(Gateway, PostsEachValueWholeAndInOrderEachOverAConnectionOfItsOwn) {
  connect();
  // Built before the token is set, and its form below has an empty device_token. The sign-in built
  // afterwards carries the token, so a request takes it when it is constructed and not when it is
  // sent.
  const CDeviceLogin beforeToken{.device_uuid = "d"};
  gateway.SetDeviceToken("a=b&c");
  // The entries of a braced list are evaluated from left to right, so the round trips run in the
  // order written.
  const std::tuple<WireServer::Exchange, std::string, std::string> cases[] = {
      {roundTrip(CUserCard{}), "/user/usercard", ""},
      {roundTrip(CUserName{}), "/user/username", "in_name="},
      {roundTrip(CUserNameCheck{.name = "栞"}), "/user/usernamecheck", "in_name=%E6%A0%9E"},
      {roundTrip(CMarketBuyGoods{.goods_id = -3}), "/market/marketbuygoods", "in_goods_id=-3&in_count=1"},
      {roundTrip(CUserMapSkipPlay{.map_idx = 12, .level = 3, .character_idx = 1004, .skip_count = 5}),
       "/user_map_skip_play", "in_map_idx=12&in_level=3&in_character_idx=1004&in_skip_count=5"},
      {roundTrip(CUserRewardCoupon{.code = "x&in_gold=9+"}), "/user_reward_coupon",
       "in_coupon=x%26in_gold%3D9%2B"},
      {roundTrip(beforeToken), "/user/devicelogin", "device_uuid=d&device_token="},
      {roundTrip(CUserSnsLogin{.type = 3, .id = "7=7"}), "/user/usersnslogin",
       "in_sns_type=3&in_sns_id=7%3D7&device_token=a%3Db%26c"},
  };
  for (const auto& [exchange, path, form] : cases) {
    EXPECT_EQ(exchange.path, "/Talvorine" + path);
    EXPECT_EQ(exchange.body, form);
  }
  EXPECT_THAT(calls, SizeIs(std::size(cases)));
  EXPECT_EQ(server.connectionCount(), std::ssize(cases) + 1) << "the ping's, and one for each request";
}

TEST_F(Gateway, ALoginGivesLaterRequestsItsIdentityAndLogsNoSecret) {
  connect();
  gateway.SetDeviceToken("secret-token");
  const auto fixed =
      AllOf(HasSubstr("\r\nSoftware: Talvorine\r\n"), HasSubstr("\r\nos: Test OS 1.0\r\n"),
            HasSubstr("\r\nversion: " + device().version() + "\r\n"), HasSubstr("\r\nlanguage_code: ja\r\n"));
  // The reply has two status entries, and the level reported is the 6 of the first.
  const auto login = roundTrip(CDeviceLogin{}, R"({"unique_uuid": "secret-u", "device_uuid": "secret-d",
      "user_id": "42", "userinfo": [{"level": 6}, {"level": 1}]})",
                               "Set-Cookie: secret-c; Path=/\r\n");
  // This head was sent before the reply gave an identity, so it carries the fixed headers but
  // neither an id nor a cookie.
  EXPECT_THAT(login.head, AllOf(fixed, Not(HasSubstr("unique_uuid")), Not(HasSubstr("Cookie"))));
  EXPECT_EQ(device().advertising().userId(), "42");
  EXPECT_EQ(device().advertising().userLevel(), 6);

  // A refused login brings no identity, and the one from before has to survive it, as the next
  // request shows.
  roundTrip(CDeviceLogin{}, R"({"RESULT": 1})");
  EXPECT_THAT(roundTrip(CUserCard{}).head, AllOf(fixed, HasSubstr("\r\nunique_uuid: secret-u\r\n"),
                                                 HasSubstr("\r\nCookie: session=secret-c; Path=/\r\n")));
  // The user id may be logged. Every credential here contains the word "secret", so a single
  // search covers them all.
  EXPECT_THAT(log, AllOf(HasSubstr(R"("user_id": "42")"), Not(HasSubstr("secret"))));
}

TEST_F(Gateway, ALineBreakInACredentialAddsNoHeader) {
  connect();
  // In the raw string \r\n is a JSON escape, and it turns into a real line break only when the
  // reply is decoded.
  roundTrip(CDeviceLogin{}, R"({"unique_uuid": "u\r\nInjected: 1"})");
  gateway.cookie = "c\nInjected: 2";
  // The header is left out altogether, not cut at the break: neither of the two names may appear.
  EXPECT_THAT(roundTrip(CUserCard{}).head, Not(ContainsRegex("Injected|unique_uuid|Cookie")));
}

TEST_F(Gateway, OnlySomeRepliesReportTheLevelToTheAdvertisingSdk) {
  connect();
  roundTrip(CUserMapPlayFailed{}, R"({"userinfo": {"level": 7}})");
  roundTrip(CUserMapSkipPlay{}, kDone);
  roundTrip(CUserMapPlay{}, R"({"userinfo": {"level": 9}})");
  // The failed play set the level to 7. The skip reply carries no status, and the 9 in the reply
  // to a normal play is not passed on.
  EXPECT_EQ(device().advertising().userLevel(), 7);
}

TEST_F(Gateway, RequestsWaitForAGoodPingAndThenLeaveOnePerStep) {
  send(CDailyReward{}, receiver, "recvNumber");
  send(CDailyReward{}, receiver, "recvNumber");
  // A ping counts as good only if both status and body are: the first has a valid body but status
  // 404, the second has no body, and the third gives the hour as text.
  for (const auto& [status, body] : {std::pair{404, kNoon}, {200, ""}, {200, R"({"hour": "12"})"}}) {
    wait(1);  // A failed ping goes again a second after the last.
    const auto ping = nextPost();
    EXPECT_EQ(ping.path, "/Talvorine/servertime");
    ping.answer(status, body);
    settle();
  }
  EXPECT_EQ(gateway.pingFailedCount, 3);
  wait(1);
  connect();
  // Connecting ends with steps of zero length, and requests leave only in fixed ones, so both are
  // still queued.
  EXPECT_THAT(gateway.mlistMsg, SizeIs(2));

  fixedStep();
  EXPECT_THAT(gateway.mlistMsg, SizeIs(1));
  const auto first = nextPost();
  fixedStep();
  nextPost().answer(200, R"({"number": 2})");
  runUntil([&] { return !calls.empty(); });
  // The reply is allowed to arrive in full before the world steps again, so the single step after
  // it has to deliver the callback.
  first.answer(200, R"({"number": 1})");
  while (world().host().http.running() > 0) world().host().http.wait(1ms);
  world().step(0);
  EXPECT_THAT(calls, ElementsAre(2, 1)) << "in the order of arrival, each in the first frame after it";
  EXPECT_THAT(takeAlerts(), IsEmpty());
}

TEST_F(Gateway, AServerThatCannotBeReachedIsPingedOnceASecondAndASignInIsToldInItsTime) {
  const RefusingPort nowhere;
  gateway.mServerUrl = nowhere.origin() + "/Talvorine";
  send(CDeviceLogin{}, receiver, "recvAny");
  const auto pass = [&](float seconds) {
    for (int step = 0; step < static_cast<int>(seconds / World::kFixedStep); ++step) {
      fixedStep();
      // Each refusal is taken in by the next step, however slow the machine.
      while (world().host().http.running() > 0) world().host().http.wait(1ms);
    }
  };
  pass(kLoginTimeout - 0.1f);
  EXPECT_THAT(takeAlerts(), IsEmpty());
  // One ping a second gives about as many failures as the time-out has seconds; a range of one
  // allows for rounding to whole steps.
  EXPECT_THAT(gateway.pingFailedCount,
              testing::AllOf(testing::Ge(kLoginTimeout - 1), testing::Le(kLoginTimeout)));
  // Ends 0.1 seconds after the time-out. The sign-in was still queued then, so its time runs even
  // while it waits for a ping.
  pass(0.2f);
  EXPECT_THAT(takeAlerts(), ElementsAre(Pair(testing::_, "AlertRelogin")));
  EXPECT_THAT(problems, ElementsAre(HasSubstr("no answer from the server in time for /user/devicelogin")));
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Gateway, PingsAgainAtMidnightAndShowsMaintenanceOnce) {
  connect(R"({"day": 4, "hour": 23, "minute": 59, "second": 59})");
  // Stops as soon as the hour wraps; the limit of 60 steps keeps a clock that stands still from
  // looping forever.
  for (int steps = 0; gateway.hour != 0 && steps < 60; ++steps) fixedStep();
  // The gateway's own clock wraps the hour and minute but keeps day 4; a new date can only come
  // from the ping that follows.
  EXPECT_EQ(std::tie(gateway.day, gateway.hour, gateway.minute), std::tuple(4, 0, 0));
  settle();

  fixedStep();
  nextPost().answer(999, "");
  settle();
  EXPECT_THAT(takeAlerts(), ElementsAre(Pair(StartsWith("サーバーメンテナンス"), "AlertQuit")));
  EXPECT_FLOAT_EQ(gateway.ping, 100);
}

TEST_F(Gateway, EachSpecialStatusRaisesItsAlertAndEndsTheRequest) {
  connect();
  const std::tuple<int, const char*, const char*> cases[] = {{555, "最新バージョン", "AlertUpdate"},
                                                             {999, "サーバーメンテナンス", "AlertQuit"},
                                                             {600, "セッション", "AlertRelogin"},
                                                             {500, "サーバーでユーザー", "AlertRelogin"}};
  for (const auto& [status, text, button] : cases) {
    // The body would count as success with status 200, so the alert and the missing callback come
    // from the status alone.
    post(CUserCard{}).answer(status, kDone);
    settle();
    EXPECT_THAT(takeAlerts(), ElementsAre(Pair(StartsWith(text), button))) << status;
  }
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Gateway, ARequestThatMayHaveReachedTheServerIsNotPostedAgain) {
  // The server keeps its connections open, and hangs up on one only once it has read the purchase.
  connect();
  // Three ways to lose an answer to a request that has arrived: no reply at all, a server error,
  // and a reply cut off in the middle of its JSON.
  const std::function<void(const WireServer::Exchange&)> endings[] = {
      [](const auto& exchange) { exchange.hangUp(); },
      [&](const auto& exchange) { exchange.answer(503, kDone); },
      [&](const auto& exchange) { exchange.answer(200, R"({"RESULT": 0, "item": [{"itemid":)"); },
  };
  for (const auto& end : endings) {
    end(post(CMarketBuyGoods{}));
    settle();  // Fails on a second post.
    EXPECT_THAT(takeAlerts(), ElementsAre(Pair(testing::_, "AlertRelogin")));
  }
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(problems, SizeIs(3));
}

TEST_F(Gateway, ARequestThatFindsNoServerIsLostAfterItsRepeats) {
  connect();
  const RefusingPort nowhere;
  // Changed only after connecting, so the request leaves at once and does not wait for a ping. A
  // refused connection means that the server cannot have seen it, which is why repeating is
  // allowed here.
  gateway.mServerUrl = nowhere.origin() + "/Talvorine";
  send(CUserCard{}, receiver, "recvAny");
  fixedStep();
  settle();
  EXPECT_THAT(calls, IsEmpty());
  // However many repeats there were, they end in one problem and one alert.
  EXPECT_THAT(problems, ElementsAre(StartsWith("Network Manager Error : ")));
  EXPECT_THAT(takeAlerts(), ElementsAre(Pair(testing::_, "AlertRelogin")));
}

TEST_F(Gateway, AReplyLaterThanItsTimeOutIsLostAndTheStatusIsFetchedAnew) {
  connect();
  // Gives the gateway an identity, as a login would have done.
  gateway.unique_uuid = "player-1";
  for (const bool waits : {true, false}) {
    waits ? send(CMarketBuyGoods{}, receiver, "recvAny")
          : sendInBackground(CMarketBuyGoods{}, receiver, "recvAny");
    fixedStep();
    const auto purchase = nextPost();
    wait(kDefaultTimeout - 0.1f);
    EXPECT_THAT(takeAlerts(), IsEmpty());
    wait(0.2f);
    EXPECT_THAT(takeAlerts(), SizeIs(waits ? 1 : 0));

    // Nobody in the test sent this request: the gateway fetches the status itself, because the
    // purchase may have gone through without its reply being seen.
    const auto status = nextPost();
    EXPECT_EQ(status.path, "/Talvorine/user/devicelogin");
    status.answer(200, R"({"RESULT": 0, "userinfo": [{"gold": 16000}]})");
    // Comes after the time-out has given the purchase up, so it must not run the callback any
    // more.
    purchase.answer(200, kDone);
    settle();
    EXPECT_EQ(findComponent<UserData>("UserData")->Get_Gold(), 16000);
    // Reset so that the second round cannot pass on the gold left over from the first.
    findComponent<UserData>("UserData")->Set_Gold(0);
  }
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(problems, ElementsAre(HasSubstr("no reply in time"), HasSubstr("no reply in time")));
}

TEST_F(Gateway, ARejectedReplyAlertsOnlyAWaitingPlayerAndNeverTwiceAtOnce) {
  connect();
  sendInBackground(CUserMail{}, receiver, "recvAny");
  fixedStep();
  nextPost().answer(200, "<html>");
  settle();
  EXPECT_THAT(takeAlerts(), IsEmpty());

  roundTrip(CUserCard{}, "");
  roundTrip(CUserCard{}, R"({"card": 1})");
  // Two replies were rejected, but the alert of the first was still open when the second came.
  EXPECT_THAT(takeAlerts(), ElementsAre(Pair(testing::_, "AlertRelogin")));
  roundTrip(CUserCard{}, "");
  EXPECT_THAT(takeAlerts(), SizeIs(1)) << "the first one has been closed";
  EXPECT_THAT(problems, SizeIs(4));
  EXPECT_THAT(calls, IsEmpty());

  roundTrip(CUserName{}, "");
  EXPECT_THAT(calls, SizeIs(1)) << "the name reply is not decoded";
}

TEST_F(Gateway, TheCallbackRunsAfterItsScreenHasGone) {
  connect();
  const auto exchange = post(CDailyReward{}, "recvNumber");
  // Holds no share in the component, so it can tell when the gateway lets go of it.
  const std::weak_ptr<Component> target = receiver.weak_from_this();
  receiver.object().destroy();
  // Lets the removal of the object take effect before the reply arrives. The pending request keeps
  // the component itself alive for its callback, and drops it afterwards.
  fixedStep();
  exchange.answer(200, R"({"number": 5})");
  settle();
  EXPECT_THAT(calls, ElementsAre(5));
  EXPECT_TRUE(target.expired());
}

TEST_F(Gateway, AnAbandonedRequestIsNeitherRetriedNorAnswered) {
  connect();
  // Covers a success, a server error and a status that would otherwise raise an alert. None may
  // leave a mark once the request has been abandoned, not even its cookie.
  for (const int status : {200, 503, 600}) {
    const auto exchange = post(CMarketBuyGoods{});
    gateway.abandonRequests();
    exchange.answer(status, kDone, "Set-Cookie: stale\r\n");
    settle();
  }
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(takeAlerts(), IsEmpty());
  EXPECT_EQ(gateway.cookie, "");
}

TEST_F(Gateway, ASecondOneDestroysItself) {
  const Ref<NetworkManager> second = create<NetworkManager>("Second");
  // The handle reads as empty because the component it refers to is already gone.
  EXPECT_FALSE(second);
  EXPECT_EQ(NetworkManager::instance.get(), &gateway);
}

TEST_F(Gateway, ARefusalIsShownAndLeavesTheBusyFlagAlone) {
  EXPECT_FALSE(refused({.RESULT = 0}));
  // Tries both values, since a flag that was always cleared, or always set, would pass with just
  // one.
  for (const bool busy : {false, true}) {
    hub.PopupOn = busy;
    EXPECT_TRUE(refused({.RESULT = 101}));
    EXPECT_EQ(hub.PopupOn, busy);
    EXPECT_THAT(takeAlerts(), ElementsAre(Pair(testing::_, "AlertOk")));
  }
}

TEST(Credentials, AreMaskedHoweverTheBodyIsWritten) {
  // The value must end at its real closing quote and not at an escaped one. A number is replaced
  // by a quoted mask, a text cut off after a backslash is masked to its end, and a key without a
  // value leaves the body unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"unique_uuid":"a\"b","n":1})", R"({"unique_uuid":"***","n":1})"},
      {R"({"device_uuid" : 123, "device_uuid":"x"})", R"({"device_uuid" : "***", "device_uuid":"***"})"},
      {R"({"unique_uuid":"cut off\)", R"({"unique_uuid":"***")"},
      {R"({"unique_uuid":)", R"({"unique_uuid":)"},
  };
  for (const auto& [body, masked] : cases) EXPECT_EQ(maskCredentials(body), masked);
}

}  // namespace
}  // namespace game
