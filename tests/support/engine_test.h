#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/fonts.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "support/driver.h"
#include "support/log_watch.h"
#include "support/recording_audio.h"
#include "support/scripted_device.h"
#include "support/temporary_folder.h"

namespace test {

/// A world without the game, on a resource tree that the test writes before it calls `start`.
class EngineTest : public testing::Test {
 protected:
  /// Loads a scene of these roots and runs its first frame.
  void start(std::string_view roots) {
    resources.write("Scenes/Main.xml", fmt::format("<Scene>\n{}</Scene>", roots));
    world_.reset();
    world_.emplace(engine::Host{window_.gpu(), fonts_, window_.textEntry(), audio, http_, settings_,
                                scriptedDevice, resources.path()});
    world_->loadScene("Main");
    driver.frames(1);
  }

  /// The colour drawn at a point of the screen. Unless `whole`, as a frame would show it.
  engine::Color colorAt(Vec2 point, bool whole = true) {
    world_->draw(whole);
    const platform::Bitmap screen = window_.gpu().readPixels();
    const auto* pixel =
        &screen.pixels[4 * ((screen.size.y - 1 - int(point.y)) * screen.size.x + int(point.x))];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, 1};
  }

  LogWatch log;
  TemporaryFolder resources;
  TemporaryFolder data;
  ScriptedDevice scriptedDevice{data.path()};
  RecordingAudio audio;
  Driver driver;

 private:
  platform::Window window_{"test", engine::Canvas::kReferenceSize, true};
  platform::Fonts fonts_{window_.gpu()};
  platform::HttpClient http_;
  platform::Settings settings_{data.path() / "settings.json"};
  std::optional<engine::World> world_;
};

}  // namespace test
