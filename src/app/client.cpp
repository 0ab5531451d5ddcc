/*
 * Builds the window, fonts, HTTP client and settings in the order the header declares them, and
 * the world last, because its arguments come from the others.
 */
#include "app/client.h"

namespace app {

Client::Client(const ClientOptions& options, platform::Device& device, platform::AudioOutput& audio,
               std::unique_ptr<platform::HttpClient> http)
    : window_("Talvorine", options.screenSize, options.headless),
      fonts_(window_.gpu()),
      http_(std::move(http)),
      settings_(device.dataFolder() / "settings.json"),
      world_({window_.gpu(), fonts_, window_.textEntry(), audio, *http_, settings_, device,
              options.resourceDir, options.seed}) {
  // Set before the first scene loads, so that the scene starts with the chosen server.
  if (!options.serverUrl.empty()) device.build.serverUrl = options.serverUrl;
  if (!options.firstScene.empty()) world_.loadScene(options.firstScene);
}

}  // namespace app
