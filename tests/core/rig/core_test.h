#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "app/client.h"
#include "core/game.h"
#include "support/recording_audio.h"
#include "support/scripted_device.h"

namespace game {

/// An empty world over an empty resource tree, with the log captured.
class CoreTest : public testing::Test {
 protected:
  ~CoreTest() override { std::filesystem::remove_all(folder_); }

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
  static std::filesystem::path emptyFolder() {
    const auto folder = std::filesystem::path(testing::TempDir()) / fmt::format("talvorine-core-{}", getpid());
    std::filesystem::create_directories(folder);
    return folder;
  }

  platform::LogCapture capture_{[this](platform::LogLevel level, std::string_view line) {
    log.append(line).push_back('\n');
    if (level != platform::LogLevel::kDebug) problems.emplace_back(line);
  }};
  std::filesystem::path folder_ = emptyFolder();
  ScriptedDevice device_{folder_};
  RecordingAudio audio_;
  app::Client client_{{.screenSize = {9, 16}, .resourceDir = folder_, .firstScene = "", .headless = true}, device_, audio_};
};

}  // namespace game
