#include "app/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/render/renderer.h"
#include "platform/log.h"
#include "platform/video_file.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

void forwardEvents(Client& client) {
  for (platform::Event& event : client.window().takeEvents()) {
    if (const auto* pause = std::get_if<platform::PauseChanged>(&event)) {
      client.world().host().audio.setPaused(pause->paused);
    }
    client.world().input().push(std::move(event));
  }
}

/// The game stands still, but a reply that is on its way is taken in before it can time out.
void sleepWhileMinimised(Client& client) {
  while (client.window().minimised() && !client.window().closed()) {
    client.http().wait(0ms);
    client.window().waitForEvent(client.http().running() > 0 ? 20ms : 1s);
    forwardEvents(client);
  }
}

/// Once a second, for the measurements: how much of the screen each frame has drawn again.
void reportDrawing(const engine::Renderer::Counts& counts, engine::Renderer::Counts& last,
                   Clock::time_point& lastReport, Clock::time_point now) {
  if (now - lastReport < 1s || counts.frames == last.frames) return;
  const auto frames = counts.frames - last.frames;
  platform::logDebug("Drew {} frames, presented {}, {:.4f} screens of pixels each", frames,
                     counts.changed - last.changed,
                     (counts.screensDrawn - last.screensDrawn) / double(frames));
  last = counts;
  lastReport = now;
}

}  // namespace

void runFrameLoop(Client& client) {
  engine::World& world = client.world();
  Clock::time_point lastStep = Clock::now();
  Clock::time_point nextFrame = lastStep;
  bool firstFrame = true;
  engine::Renderer::Counts reported;
  Clock::time_point lastReport = lastStep;

  while (!client.window().closed() && !world.host().device.quitRequested()) {
    forwardEvents(client);
    const Clock::time_point now = Clock::now();
    world.step(std::chrono::duration<float>(now - lastStep).count());
    lastStep = now;

    if (client.window().minimised()) {
      sleepWhileMinimised(client);
      lastStep = Clock::now();
      continue;
    }
    if (world.draw()) client.gpu().present();
    reportDrawing(world.renderer().counts(), reported, lastReport, now);
    if (std::exchange(firstFrame, false)) platform::startLoadingVideo();

    // A late frame is not made up for by hurrying the next ones.
    nextFrame = std::max(nextFrame + Clock::duration(1s) / std::max(world.targetFrameRate, 1), Clock::now());
    std::this_thread::sleep_until(nextFrame);
  }
}

}  // namespace app
