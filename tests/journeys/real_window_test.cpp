// The game in a real X window, reshaped, minimised and covered as a player may do at any moment: after each
// change, what the X server shows must be the game's frame, letterboxed into the window as at start-up. The
// other journeys draw headless, where nothing is shown; without a display this one is skipped.

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <functional>
#include <glm/common.hpp>

#include "app/client.h"
#include "platform/letterbox.h"
#include "support/journey.h"
#include "support/window_changes.h"

namespace game {
namespace {

constexpr auto kWholePresents = "TALVORINE_WHOLE_PRESENTS";

class RealWindow : public Journey, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "No X display";
    if (GetParam()) SDL_SetHint(kWholePresents, "1");
    player.realWindow = true;
    // What another client does to the window, as a window manager or a tool would.
    other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
  }

  void TearDown() override {
    player.close();
    if (other) XCloseDisplay(other);
    SDL_ResetHint(kWholePresents);
  }

  /// After each launch: the window that it opened, once it shows.
  void findWindow() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info));
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
    display = info.info.x11.display;
    xWindow = info.info.x11.window;
    turnsUntil([this] { return viewable(); });
    opened = sdlSize();
  }

  bool viewable() {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, xWindow, &attributes) && attributes.map_state == IsViewable;
  }

  glm::ivec2 sdlSize() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &size.x, &size.y);
    return size;
  }

  /// One turn of the program's loop: the window's events, a frame, and its present unless minimised.
  void turn() {
    app::Client& client = player.client();
    for (platform::Event& event : client.window().takeEvents()) {
      if (std::holds_alternative<platform::PauseChanged>(event))
        client.world().input().push(std::move(event));
    }
    player.frames(1);
    if (!client.window().minimised() && client.world().draw()) client.gpu().present();
    SDL_Delay(5);
  }

  /// Turns until `done`, then a few more.
  void turnsUntil(const std::function<bool()>& done) {
    for (int tries = 0; tries < 200 && !done(); ++tries) turn();
    ASSERT_TRUE(done());
    for (int i = 0; i < 4; ++i) turn();
  }

  /// Each change in turn, with what the X server shows checked after it.
  void reshape(std::string_view where) {
    test::WindowChanges window(other, xWindow,
                               {.until = [this](const std::function<bool()>& done) { turnsUntil(done); },
                                .minimised = [this] { return player.client().window().minimised(); },
                                .viewable = [this] { return viewable(); },
                                .size = [this] { return sdlSize(); }});
    const auto changes =
        window.round(opened, {{{270, 480}, {360, 640}, {360, 560}, {600, 400}, {240, 600}}}, {200, 300});
    for (const auto& [change, make] : changes) {
      make();
      ASSERT_FALSE(HasFatalFailure()) << where << ", " << change;
      EXPECT_EQ(differenceFromWhole(), "") << where << ", " << change;
      SCOPED_TRACE(fmt::format("{}, {}", where, change));
      test::expectDrawnAsWhole();
    }
  }

  /// Where what the X server shows differs from the frame as drawn, placed in the window as at start-up and
  /// black around; empty when nowhere.
  std::string differenceFromWhole() {
    app::Client& client = player.client();
    const platform::Bitmap drawn = client.gpu().readPixels();
    XSync(display, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, xWindow, &attributes)) return "no window";
    const glm::ivec2 window{attributes.width, attributes.height};
    const platform::Vec2 screenSize = client.gpu().screenSize();
    const platform::Letterbox letterbox(screenSize, window);
    // The window pixels wholly on the screen: one that an edge of the screen ends inside is letterbox.
    constexpr float kSlack = 1e-3f;
    const glm::ivec2 topLeft = glm::ceil(letterbox.toWindow({0, screenSize.y}) - kSlack);
    const glm::ivec2 bottomRight = glm::floor(letterbox.toWindow({screenSize.x, 0}) + kSlack);
    if (drawn.size != bottomRight - topLeft) {
      return fmt::format("a frame of {}x{} in a window of {}x{}, which fits {}x{}", drawn.size.x,
                         drawn.size.y, window.x, window.y, bottomRight.x - topLeft.x,
                         bottomRight.y - topLeft.y);
    }
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> shown(
        XGetImage(display, xWindow, 0, 0, window.x, window.y, AllPlanes, ZPixmap), destroy);
    if (!shown) return "nothing read";
    const auto channel = [](unsigned long pixel, unsigned long mask) {
      return int((pixel & mask) / (mask & ~(mask << 1)));
    };
    int differing = 0;
    std::string first;
    for (int y = 0; y < window.y; ++y) {
      for (int x = 0; x < window.x; ++x) {
        const glm::ivec2 at = glm::ivec2{x, y} - topLeft;
        const bool inside = at.x >= 0 && at.y >= 0 && at.x < drawn.size.x && at.y < drawn.size.y;
        const std::uint8_t black[3]{0, 0, 0};
        const std::uint8_t* wanted = inside ? &drawn.pixels[at.y * drawn.pitch() + 4 * at.x] : black;
        const unsigned long pixel = XGetPixel(shown.get(), x, y);
        const int got[]{channel(pixel, shown->red_mask), channel(pixel, shown->green_mask),
                        channel(pixel, shown->blue_mask)};
        for (int c = 0; c < 3; ++c) {
          if (std::abs(got[c] - int(wanted[c])) <= 1) continue;
          if (differing++ == 0) {
            first =
                fmt::format("at {},{} channel {} is {} where {} is drawn", x, y, c, got[c], int(wanted[c]));
          }
          break;
        }
      }
    }
    if (differing == 0) return "";
    return fmt::format("{} of {}x{} pixels differ; first {}", differing, window.x, window.y, first);
  }

  Display* other = nullptr;
  Display* display = nullptr;
  ::Window xWindow = 0;
  glm::ivec2 opened{0};
};

TEST_P(RealWindow, ShowsItsFrameLetterboxedAfterEachChangeOnAClipTheLobbyAndAPopup) {
  player.launch().wait(1);
  findWindow();
  ASSERT_TRUE(player.shows("MovieCanvas"));
  reshape("on the opening clip");

  player.enterLobby();
  findWindow();
  reshape("on the lobby");

  player.tap("OptionButton").frames(2);
  ASSERT_TRUE(player.shows("Func_Option"));
  reshape("on the options");
}

INSTANTIATE_TEST_SUITE_P(Presents, RealWindow, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Whole" : "InPart"; });

}  // namespace
}  // namespace game
