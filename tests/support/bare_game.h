#pragma once

#include <gmock/gmock.h>

#include "app/client.h"
#include "core/game.h"
#include "support/recording_audio.h"
#include "support/scripted_device.h"
#include "support/temporary_folder.h"

namespace game {

/// A world with no scene loaded and no server, into which a test puts the few components that it is about.
class BareGame : public testing::Test {
 protected:
  explicit BareGame(const std::filesystem::path& resourceDir = RESOURCE_DIR)
      : client_({.screenSize = {9, 16}, .resourceDir = resourceDir, .firstScene = "", .headless = true},
                device_, audio_) {}

  /// A new root object with a `T` on it. An inactive one runs no hooks, and so needs none of its wiring.
  template <class T>
  T& create(std::string name, bool active = true) {
    Object& root = world().top().createChild(std::move(name));
    root.setActive(active);
    root.surviveSceneLoads();
    return root.add<T>();
  }

  std::string log;                    ///< Every line.
  std::vector<std::string> problems;  ///< The warnings and errors.

 private:
  platform::LogCapture capture_{[this](platform::LogLevel level, std::string_view line) {
    log.append(line).push_back('\n');
    if (level != platform::LogLevel::kDebug) problems.emplace_back(line);
  }};
  test::TemporaryFolder folder_;
  ScriptedDevice device_{folder_.path()};
  RecordingAudio audio_;
  app::Client client_;
};

}  // namespace game
