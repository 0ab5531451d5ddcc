#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "core/game.h"
#include "platform/http.h"
#include "support/driver.h"
#include "support/log_watch.h"
#include "support/recording_audio.h"
#include "support/scripted_device.h"
#include "support/server/test_server.h"
#include "support/temporary_folder.h"

namespace app {
class Client;
}
namespace game {
class UserData;
}

namespace test {

/// Someone with the whole game in front of them, talking to the real local server over HTTP. A reply arrives
/// in the frame after its request, and the server's and the device's clocks run with the frames.
class Player : public Driver {
 public:
  explicit Player(TestServer& server);
  ~Player() override;

  /// 720x1280 unless TALVORINE_SCREEN=WxH says otherwise. These take effect at the next launch.
  glm::ivec2 screen;
  /// The window's size in pixels where it is not the screen's: the screen is then scaled and letterboxed into
  /// it. The window is headless unless TALVORINE_REAL_WINDOW is set, which opens it on the X display.
  glm::ivec2 window{0};
  std::uint32_t seed = 1;
  /// A window on the display in place of a headless one.
  bool realWindow = false;
  std::function<std::unique_ptr<platform::HttpClient>()> connect = [] {
    return std::make_unique<platform::HttpClient>();
  };

  /// Starts the game, closing it first if it runs. The device and its data folder stay the same.
  Player& launch(const std::string& firstScene = "0_Openning");
  void close();
  /// Starts as a named player who has seen the tutorials and has today's stamps, and stops at the title.
  Player& enterTitle(const TestServer::Edit& prepare = {});
  /// Goes on from there to a quiet lobby.
  Player& enterLobby(const TestServer::Edit& prepare = {});
  /// From the title, with a stored identity, until the curtain has opened on the lobby.
  Player& logIn();
  /// Waits until the curtain is open and no request is under way.
  Player& settle();

  ScriptedDevice& device() { return device_; }
  app::Client& client() const { return *client_; }
  game::UserData& record() const;
  int gold() const;

  /// The names of the sounds played so far, oldest first.
  std::vector<std::string> sounds() const;
  bool heard(std::string_view name) const;
  const RecordingAudio& audio() const { return audio_; }

 protected:
  void step() override;

 private:
  void awaitReplies();

  TestServer& server_;
  TemporaryFolder data_;
  ScriptedDevice device_{data_.path()};
  RecordingAudio audio_;
  std::unique_ptr<app::Client> client_;
  float unspentTime_ = 0;
};

}  // namespace test

namespace game {

using test::Fault;

/// Plays the whole game. Any logged warning or error fails it, unless `log.expect` has named it.
class Journey : public testing::Test {
 protected:
  test::LogWatch log;
  test::TestServer server{RESOURCE_DIR};
  test::Player player{server};
};

}  // namespace game
