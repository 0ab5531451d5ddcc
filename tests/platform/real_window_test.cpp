// In a real X window: what the window shows after each present, read back from the X server, against the
// frame that was drawn. The rest of the tests draw headless, where nothing is shown.

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <memory>

#include "platform/window.h"
#include "video_colours.h"

namespace platform {
namespace {

constexpr int kSide = 100;

class RealWindow : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "No X display";
    // The whole frame is copied at each present where the window system can show no part of it alone.
    if (GetParam()) SDL_SetHint("TALVORINE_WHOLE_PRESENTS", "1");
    window = std::make_unique<Window>("test", glm::ivec2{kSide}, /*headless=*/false);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info));
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
    display = info.info.x11.display;
    xWindow = info.info.x11.window;
    // What is shown before the window is mapped is lost; the map ends in an expose, which redraws all.
    for (int tries = 0; tries < 50 && !viewable(); ++tries) {
      window->takeEvents();
      SDL_Delay(20);
    }
    ASSERT_TRUE(viewable());
    window->takeEvents();
  }

  void TearDown() override {
    window.reset();
    SDL_ResetHint("TALVORINE_WHOLE_PRESENTS");
  }

  bool viewable() {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, xWindow, &attributes) && attributes.map_state == IsViewable;
  }

  void fill(const Rect& area, Color color) {
    const Vertex corners[]{{area.min, {}, color},
                           {{area.max.x, area.min.y}, {}, color},
                           {area.max, {}, color},
                           {{area.min.x, area.max.y}, {}, color}};
    window->gpu().draw(nullptr, Blend::kAlpha, {}, corners, std::array{0, 1, 2, 0, 2, 3});
  }

  /// How many pixels of the window differ from the frame drawn, by more than 1 in 255 in a channel.
  int differingPixels() {
    const Bitmap drawn = window->gpu().readPixels();
    XSync(display, False);
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> shown(
        XGetImage(display, xWindow, 0, 0, drawn.size.x, drawn.size.y, AllPlanes, ZPixmap), destroy);
    if (!shown) return -1;
    const auto channel = [](unsigned long pixel, unsigned long mask) {
      return int((pixel & mask) / (mask & ~(mask << 1)));
    };
    int differing = 0;
    for (int y = 0; y < drawn.size.y; ++y) {
      for (int x = 0; x < drawn.size.x; ++x) {
        const unsigned long pixel = XGetPixel(shown.get(), x, y);
        const auto* wanted = &drawn.pixels[y * drawn.pitch() + 4 * x];
        const int got[]{channel(pixel, shown->red_mask), channel(pixel, shown->green_mask),
                        channel(pixel, shown->blue_mask)};
        for (int c = 0; c < 3; ++c) {
          if (std::abs(got[c] - int(wanted[c])) > 1) {
            ++differing;
            break;
          }
        }
      }
    }
    return differing;
  }

  std::unique_ptr<Window> window;
  Display* display = nullptr;
  ::Window xWindow = 0;
};

TEST_P(RealWindow, ShowsEachPresentedFrameAsDrawn) {
  Gpu& gpu = window->gpu();
  EXPECT_FALSE(gpu.beginFrame());
  gpu.beginArea({Vec2{0}, Vec2{kSide}}, {0.2f, 0.3f, 0.6f, 1});
  fill({{10, 10}, {40, 90}}, {1, 0.5f, 0, 0.75f});
  gpu.present();
  EXPECT_EQ(differingPixels(), 0);

  // Only a small area is drawn again: until it is presented, the window shows the last frame.
  SDL_Delay(100);
  window->takeEvents();
  ASSERT_TRUE(gpu.beginFrame());
  gpu.beginArea({{60, 20}, {80, 40}}, kWhite);
  fill({{65, 25}, {75, 35}}, {0, 1, 0, 0.5f});
  EXPECT_GT(differingPixels(), 0);
  gpu.present();
  EXPECT_EQ(differingPixels(), 0);

  ASSERT_TRUE(gpu.beginFrame());
  gpu.beginArea({{0, 0}, {5, 5}}, kBlack);
  gpu.beginArea({{95, 95}, {100, 100}}, kBlack);
  gpu.present();
  EXPECT_EQ(differingPixels(), 0);
}

TEST_P(RealWindow, AnAreaBegunOnTheUnderlayTakesBackItsPixels) {
  Gpu& gpu = window->gpu();
  gpu.beginFrame();
  gpu.beginArea({Vec2{0}, Vec2{kSide}}, {0.2f, 0.3f, 0.6f, 1});
  // Lopsided both ways, so that a copy turned over or mirrored shows.
  fill({{10, 10}, {40, 60}}, {1, 0.5f, 0, 0.75f});
  const Bitmap under = gpu.readPixels();
  ASSERT_TRUE(gpu.keepUnderlay());
  fill({{20, 20}, {80, 80}}, {1, 0, 0, 1});
  gpu.present();

  ASSERT_TRUE(gpu.beginFrame());
  gpu.beginAreaOnUnderlay({{10, 10}, {90, 90}});
  gpu.present();
  EXPECT_TRUE(gpu.readPixels().pixels == under.pixels);
  EXPECT_EQ(differingPixels(), 0);
}

TEST_P(RealWindow, ShowsAVideoTextureInTheClipsColours) {
  Gpu& gpu = window->gpu();
  const auto video = gpu.createVideoTexture({6, 4});
  for (const test::VideoColour& colour : test::kVideoColours) {
    test::beginFrameOfOneColour(gpu, *video, colour);
    const Vertex corners[]{{{0, 0}, {0, 1}, kWhite},
                           {{kSide, 0}, {1, 1}, kWhite},
                           {{kSide, kSide}, {1, 0}, kWhite},
                           {{0, kSide}, {0, 0}, kWhite}};
    gpu.draw(video.get(), Blend::kAlpha, {}, corners, std::array{0, 1, 2, 0, 2, 3});
    const Bitmap drawn = gpu.readPixels();
    const std::uint8_t* pixel = &drawn.pixels[50 * drawn.pitch() + 4 * 50];
    for (int channel = 0; channel < 3; ++channel) {
      EXPECT_NEAR(pixel[channel], colour.rgb[channel], 3)
          << "from " << int(colour.y) << ", channel " << channel;
    }
    gpu.present();
    EXPECT_EQ(differingPixels(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Presents, RealWindow, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Whole" : "InPart"; });

}  // namespace
}  // namespace platform
