// Every place that sends a request, crossed with everything that can become of a request.

#include <fstream>
#include <regex>

#include "core/net/gateway.h"
#include "core/shell/scene_data.h"
#include "engine/ui/event_router.h"
#include "faults/holdings.h"
#include "faults/places.h"
#include "lobby/lobby_screen.h"
#include "platform/settings.h"
#include "support/way_home.h"

namespace game {
namespace {

using test::Holdings;
using test::Place;

constexpr int kSessionEnded = 600;
/// What a player who waits for a lost reply may wait beyond its time-out before being told.
constexpr float kLossNoticeSlack = 2;
/// Longer than any video or fade that stands between a reply and its showing.
constexpr float kLongestShow = 5;

/// `kLost`: the server has done it, but its reply never comes.
enum class Meaning { kYes, kNo, kEmptyYes, kLateYes, kLost };

struct Mishap {
  const char* name;
  Fault fault;
  Meaning meaning;
  int times = 1;
  /// What the player does while the reply is held.
  void (*meanwhile)(test::Player&, test::TestServer&) = nullptr;
};

/// Taps whatever leads away. Where a cover is up, that gets nowhere.
void leave(test::Player& player, test::TestServer&) {
  constexpr int kTaps = 12;
  if (test::inLobby(player)) return void(player.tap("MarketButton").wait(2));
  for (int tap = 0; tap < kTaps && !test::inLobby(player); ++tap) test::takeOneStepHome(player);
}

/// The one way out from behind a cover: the session ends on some other request.
void loseTheSession(test::Player& player, test::TestServer& server) {
  const Message::CCurrentStar other;
  server.fail(other.getPath(), Fault::status(kSessionEnded));
  NetworkManager::instance->sendMsg(other);
  player.tap("AlertRelogin").waitFor("TitleCanvas");
}

const Mishap kMishaps[] = {
    {"no fault", Fault::none(), Meaning::kYes},
    {"a refusal", Fault::refusal(), Meaning::kNo},
    {"a bare refusal", Fault::onlyResult(server::kInvalid), Meaning::kNo},
    {"a bare yes", Fault::onlyResult(0), Meaning::kEmptyYes},
    {"a broken body", Fault::body(R"({"RESULT":0,"userinfo":[{"gold":)"), Meaning::kNo},
    {"a closed connection", Fault::closed(), Meaning::kNo},
    {"a stall after carrying it out", Fault::stall(), Meaning::kLost},
    {"an ended session", Fault::status(kSessionEnded), Meaning::kNo},
    {"a reply after leaving", Fault::hold(), Meaning::kLateYes, 1, leave},
    {"a reply at the title", Fault::hold(), Meaning::kLateYes, 1, loseTheSession},
};

/// One client meets all the mishaps of a place, each with a new account, so leftovers show as well.
class Faults : public Journey, public testing::WithParamInterface<std::size_t> {
 protected:
  Faults() {
    player.frameTime = 0.1f;
    player.patience = 30;
    log.allow(fmt::format("The reply to {} was rejected", path));
    log.allow("Network Manager Error");
    // What a bare yes lacks.
    log.allow("the login reply holds no status");
    log.allow("area or level 0 is outside the map");
  }

  void undergo(const Mishap& mishap) {
    approach();
    // A login starts from nothing.
    const Holdings before = findObject("MainCanvas") ? test::holdingsOf(player.record()) : Holdings{};
    provoke(mishap);
    if (mishap.meaning == Meaning::kLost) expectToldInTime();
    if (mishap.meanwhile) mishap.meanwhile(player, server);
    server.release();
    const bool atTitle = mishap.meanwhile == loseTheSession;
    const bool succeeded = showsSuccess();
    if (mishap.meaning == Meaning::kYes) {
      EXPECT_TRUE(succeeded);
    }
    if (mishap.meaning == Meaning::kNo || mishap.meaning == Meaning::kLost) {
      EXPECT_FALSE(succeeded);
    }
    if (atTitle) {
      EXPECT_EQ(hitTest(screenSize() / 2.f), player.find("TitleTap"));
    }
    if (!player.shows("AlertRelogin") && !atTitle) expectSoundRecord(before, mishap.meaning);

    test::findTheWayHome(player);
    EXPECT_TRUE(player.the<MainCanvasSc>().OnLobby) << "The lobby no longer polls";
    if (mishap.meaning == Meaning::kLateYes || mishap.meaning == Meaning::kLost) {
      EXPECT_EQ(player.gold(), server.player().gold);
    }
    expectSoundRecord(before, mishap.meaning);
  }

  /// Takes all steps but the last.
  void approach() {
    server.setTime(server.kStartTime);
    settings().setString("device_uuid", server.createPlayer([this](server::Player& account) {
      test::seasonedPlayer(account);
      if (place.prepare) place.prepare(account);
    }));
    player.the<SceneData>().BackScene();
    player.frames(2);
    for (const test::Step& step : std::span(place.steps).first(place.steps.size() - 1)) {
      step.take(player, server);
      player.settle();
    }
  }

  /// Takes the last step, and waits until the request has met its fault.
  void provoke(const Mishap& mishap) {
    NetworkManager::instance->ping = 100;  // A ping would use up a fault meant for the clock.
    server.clearRequests();
    server.fail(path, mishap.fault, mishap.times);
    place.steps.back().take(player, server);
    player.waitUntil([&] { return std::ssize(server.requests(path)) >= mishap.times; }, path);
    waits_ = NetworkManager::instance->playerAwaits(path);
  }

  /// A player who waits for a reply that will not come is told so; nobody else is troubled with it.
  void expectToldInTime() {
    player.wait(static_cast<float>(place.request.timeout) + kLossNoticeSlack);
    EXPECT_EQ(player.shows("AlertRelogin"), waits_) << (waits_ ? "still waiting" : "told of a poll");
    EXPECT_TRUE(waits_ || !player.shows("SceneLodingCanvas")) << "kept behind the curtain";
  }

  bool showsSuccess() {
    for (int frame = 0; frame * player.frameTime < kLongestShow; ++frame) {
      player.frames(1);
      if (!place.success.empty() && (player.shows(place.success) || player.reads(place.success))) return true;
    }
    return false;
  }

  /// Each entry of the record is either as it was or as the server has it.
  void expectSoundRecord(Holdings before, Meaning meaning) {
    if (!findObject("MainCanvas")) return;
    Holdings truth = test::holdingsOf(server.player());
    for (const auto& [name, value] : test::holdingsOf(player.record())) {
      if (meaning == Meaning::kEmptyYes && test::changesAheadOfTheReply(name)) continue;
      EXPECT_THAT(value, testing::AnyOf(before[name], truth[name])) << name;
    }
  }

  const Place& place = test::places()[GetParam()];
  const std::string& path = place.request.path;
  bool waits_ = false;  ///< The player waits for the request's reply.
};

TEST_P(Faults, AreSurvived) {
  player.enterTitle();
  for (const Mishap& mishap : kMishaps) {
    // The faultless turn only proves that a success would be noticed.
    if (mishap.meaning == Meaning::kYes && place.success.empty()) continue;
    SCOPED_TRACE(mishap.name);
    ASSERT_NO_THROW(undergo(mishap));
  }
}

INSTANTIATE_TEST_SUITE_P(, Faults, testing::Range<std::size_t>(0, test::places().size()),
                         [](const auto& info) { return test::places()[info.param].name; });

TEST(Places, AreAsManyAsTheCallsThatSendEachKind) {
  const std::regex call(R"(\bsend(?:InBackground)?\(\s*Message::(\w+))");
  std::map<std::string, int> unlisted;
  for (const auto& file : std::filesystem::recursive_directory_iterator(SOURCE_DIR)) {
    if (file.path().extension() != ".cpp") continue;
    std::ifstream stream(file.path());
    const std::string code(std::istreambuf_iterator<char>(stream), {});
    if (code.find("Message::") == code.npos) continue;
    for (std::sregex_iterator match(code.begin(), code.end(), call), end; match != end; ++match) {
      ++unlisted[(*match)[1]];
    }
  }
  for (const Place& place : test::places()) {
    ASSERT_TRUE(unlisted.contains(place.request.type)) << place.request.type << " is not sent anywhere";
    --unlisted[place.request.type];
  }
  for (const auto& [type, count] : unlisted) EXPECT_LE(count, 0) << type << " is sent from an unlisted place";
}

}  // namespace
}  // namespace game
