#pragma once

#include <gmock/gmock.h>

#include "app/client.h"
#include "core/game.h"
#include "support/recording_audio.h"
#include "support/scripted_device.h"
#include "support/temporary_folder.h"

namespace game {

/// An empty world over an empty resource tree, with the log captured.
class CoreTest : public testing::Test {
 protected:
  /// A new root object with a `T` on it.
  template <class T>
  T& create(std::string name) {
    Object& root = world().top().createChild(std::move(name));
    root.setActive(true);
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
  app::Client client_{
      {.screenSize = {9, 16}, .resourceDir = folder_.path(), .firstScene = "", .headless = true},
      device_,
      audio_};
};

}  // namespace game
