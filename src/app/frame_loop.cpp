#include "app/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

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

}  // namespace

void runFrameLoop(Client& client) {
  engine::World& world = client.world();
  Clock::time_point lastStep = Clock::now();
  Clock::time_point nextFrame = lastStep;
  bool firstFrame = true;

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
    world.draw();
    client.gpu().present();
    if (std::exchange(firstFrame, false)) platform::startLoadingVideo();

    // A late frame is not made up for by hurrying the next ones.
    nextFrame = std::max(nextFrame + Clock::duration(1s) / std::max(world.targetFrameRate, 1), Clock::now());
    std::this_thread::sleep_until(nextFrame);
  }
}

}  // namespace app
