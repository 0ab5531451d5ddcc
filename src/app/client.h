#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/world.h"
#include "platform/audio_output.h"
#include "platform/device.h"
#include "platform/fonts.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "platform/window.h"

namespace app {

struct ClientOptions {
  glm::ivec2 screenSize{720, 1280};
  std::filesystem::path resourceDir;
  std::string serverUrl;  ///< Empty for the build setting.
  std::uint32_t seed = 0;
  std::string firstScene = "0_Openning";  ///< Empty for none.
  bool headless = false;
};

/// The platform's services wired into a world, for the program and the tests alike. Whoever owns it steps it.
class Client {
 public:
  /// The settings are those in the device's data folder. Throws when the resource tree or the window cannot
  /// be opened.
  Client(const ClientOptions& options, platform::Device& device, platform::AudioOutput& audio,
         std::unique_ptr<platform::HttpClient> http = std::make_unique<platform::HttpClient>());

  engine::World& world() { return world_; }
  platform::Window& window() { return window_; }
  platform::Gpu& gpu() { return window_.gpu(); }
  platform::HttpClient& http() { return *http_; }
  platform::Settings& settings() { return settings_; }

 private:
  platform::Window window_;
  platform::Fonts fonts_;
  std::unique_ptr<platform::HttpClient> http_;
  platform::Settings settings_;
  engine::World world_;
};

}  // namespace app
