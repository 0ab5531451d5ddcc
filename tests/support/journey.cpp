/*
 * Runs the real client against a TestServer, keeping game time and network time in step. The ways
 * in build on each other: enterLobby calls enterTitle, which calls launch, and then logIn, which
 * ends in settle. A frame goes through step, which first moves the server's and the device's
 * clocks, then waits for the replies under way, and only then runs the world.
 */
#include "support/journey.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>

#include "app/client.h"
#include "core/data/user_data.h"
#include "core/net/gateway.h"

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr int kTutorialCount = 7;

glm::ivec2 screenOfEnvironment() {
  glm::ivec2 size = engine::Canvas::kReferenceSize;
  // With 900x1600 both sides change. With 900 alone only the width does, and text that is no
  // number leaves the reference size.
  if (const char* wanted = std::getenv("TALVORINE_SCREEN")) std::sscanf(wanted, "%dx%d", &size.x, &size.y);
  return size;
}

}  // namespace

Player::Player(TestServer& server) : screen(screenOfEnvironment()), server_(server) {}

// This body runs before the members are destroyed, so the server has let go of its held requests
// by the time client_ goes.
Player::~Player() { server_.release(); }

Player& Player::launch(const std::string& firstScene) {
  close();
  // A quit left standing would make RandomPlayer launch again after each input.
  device_.forgetQuit();
  device_.clock = server_.now();
  const bool headless = !realWindow && !std::getenv("TALVORINE_REAL_WINDOW");
  const app::ClientOptions options{screen, RESOURCE_DIR, server_.url(), seed, firstScene, headless};
  client_ = std::make_unique<app::Client>(options, device_, audio_, connect());
  // Without a window manager, a real window takes any size too.
  if (window != glm::ivec2{0}) SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), window.x, window.y);
  return *this;
}

void Player::close() { client_.reset(); }

Player& Player::enterTitle(const TestServer::Edit& prepare) {
  const std::string identity = server_.createPlayer([&](server::Player& account) {
    account.daily = account.specialDaily = {1, server_.now()};
    if (prepare) prepare(account);
  });
  data_.write(".version", device_.version());
  launch("0_Scene_DataLoad");
  // The settings belong to the running client, so the identity can go in only after launch, and it
  // must be there before logIn.
  client_->settings().setString("device_uuid", identity);
  for (int type = 0; type < kTutorialCount; ++type)
    client_->settings().setString(fmt::format("tutorial{}", type), "Y");
  frames(2);
  return *this;
}

Player& Player::enterLobby(const TestServer::Edit& prepare) {
  enterTitle(prepare).logIn();
  if (shows("Popup_Notice")) tap("Popup_Notice/Close");
  return settle();
}

Player& Player::logIn() {
  constexpr float kTitleDeafness = 1.5f;
  wait(kTitleDeafness).tapScreen().waitFor("MainCanvas");
  return settle();
}

Player& Player::settle() {
  frames(1).waitUntil(
      [this] {
        // A request the server holds on purpose does not count: with one running and one held, 1
        // <= 1 lets the wait end.
        return !shows("SceneLodingCanvas") && game::NetworkManager::instance->mlistMsg.empty() &&
               client_->http().running() <= server_.heldCount();
      },
      "the curtain to open and the replies to come");
  frames(2);
  return *this;
}

game::UserData& Player::record() const { return *engine::findComponent<game::UserData>("UserData"); }

int Player::gold() const { return record().Get_Gold(); }

std::vector<std::string> Player::sounds() const {
  std::vector<std::string> names;
  for (const auto& sound : audio_.played()) names.push_back(sound.file.stem());
  return names;
}

bool Player::heard(std::string_view name) const { return std::ranges::count(sounds(), name) > 0; }

void Player::step() {
  // The server moves in whole seconds and the rest is carried over: at 1/60 s a frame that is
  // about every 60 frames.
  for (unspentTime_ += frameTime; unspentTime_ >= 1; --unspentTime_) server_.advance(1s);
  device_.clock = server_.now();
  awaitReplies();
  Driver::step();
}

// Virtual time stands still while real packets travel, so every run sees its replies in the same frames.
void Player::awaitReplies() {
  while (client_->http().running() > server_.heldCount()) client_->http().wait(1ms);
}

}  // namespace test
