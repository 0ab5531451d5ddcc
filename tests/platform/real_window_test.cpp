// In a real X window: what the window shows after each present, read back from the X server, against the
// frame that was drawn. The rest of the tests draw headless, where nothing is shown.

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <glm/common.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"
#include "support/window_changes.h"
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
    open(glm::ivec2{kSide});
  }

  void open(glm::ivec2 screen) {
    window.reset();
    window = std::make_unique<Window>("test", screen, /*headless=*/false);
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

/// A stand-in for the game's frames, in flat boxes: a lobby, a popup over its dimmer, and a clip. One box
/// changes at every frame, and only its area is drawn again while the frame is kept, as the game's renderer
/// does.
struct Scene {
  struct Box {
    Rect area;
    Color color;
    bool clip = false;
  };

  std::string name;
  std::vector<Box> boxes;
  /// The one that changes, and, for the popup, the boxes under the part that it keeps as an underlay.
  std::size_t changing = 0;
  std::size_t underlay = 0;
};

constexpr glm::ivec2 kTall{72, 128};
constexpr Color kNight{0.11f, 0.12f, 0.27f, 1};
constexpr Color kGold{0.91f, 0.77f, 0.42f, 1};
constexpr Color kParchment{0.98f, 0.96f, 0.89f, 1};
const test::VideoColour& kClipColour = test::kVideoColours[1];

std::vector<Scene> scenes() {
  const Scene::Box backdrop{{Vec2{0}, Vec2(kTall)}, kNight};
  const Scene::Box moon{{{40, 90}, {62, 118}}, kGold};
  const Scene::Box button{{{8, 6}, {64, 22}}, kParchment};
  const Scene::Box blink{{{12, 50}, {30, 70}}, kWhite};
  return {
      {"lobby", {backdrop, moon, button, blink}, 3, 0},
      {"popup",
       {backdrop,
        moon,
        button,
        {{Vec2{0}, Vec2(kTall)}, {0, 0, 0, 0.5f}},
        {{{6, 30}, {66, 98}}, kParchment},
        blink},
       5,
       4},
      {"clip", {backdrop, {{{0, 34}, {72, 94}}, kWhite, true}, button}, 1, 0},
  };
}

class RealWindowThroughChanges : public RealWindow {
 protected:
  void SetUp() override {
    RealWindow::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    open(kTall);
    if (HasFatalFailure()) return;
    // What another client does to the window, as a window manager or a tool would.
    other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    clip = window->gpu().createVideoTexture({8, 6});
  }

  void TearDown() override {
    clip.reset();
    if (other) XCloseDisplay(other);
    RealWindow::TearDown();
  }

  void drawBoxes(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      const Scene::Box& box = scene.boxes[i];
      if (!box.clip) {
        fill(box.area, box.color);
        continue;
      }
      const Vertex corners[]{{box.area.min, {0, 1}, kWhite},
                             {{box.area.max.x, box.area.min.y}, {1, 1}, kWhite},
                             {box.area.max, {1, 0}, kWhite},
                             {{box.area.min.x, box.area.max.y}, {0, 0}, kWhite}};
      window->gpu().draw(clip.get(), Blend::kAlpha, {}, corners, std::array{0, 1, 2, 0, 2, 3});
    }
  }

  /// One turn of the game's loop: events, then a frame unless the window is minimised.
  void frame() {
    window->takeEvents();
    if (!window->minimised()) draw();
  }

  void draw() {
    Gpu& gpu = window->gpu();
    const bool kept = gpu.beginFrame() && !std::exchange(sceneChanged, false);
    Scene::Box& changing = scene.boxes[scene.changing];
    if (changing.clip) {
      clip->update(test::OneColour(clip->size(), kClipColour).planes);
    } else {
      changing.color = changing.color == kWhite ? kGold : kWhite;
    }
    const std::size_t count = scene.boxes.size();
    if (!kept) {
      gpu.dropUnderlay();
      underlaid = false;
      gpu.beginArea({Vec2{0}, Vec2(kTall)}, kBlack);
      if (scene.underlay > 0) {
        drawBoxes(0, scene.underlay);
        underlaid = gpu.keepUnderlay();
        drawBoxes(scene.underlay, count);
      } else {
        drawBoxes(0, count);
      }
    } else if (underlaid) {
      gpu.beginAreaOnUnderlay(changing.area);
      drawBoxes(scene.underlay, count);
    } else {
      gpu.beginArea(changing.area, kBlack);
      drawBoxes(0, count);
    }
    gpu.present();
  }

  glm::ivec2 sdlSize() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &size.x, &size.y);
    return size;
  }

  /// Frames until `done`, then a few more: as many as the game would draw meanwhile.
  template <typename Done>
  void framesUntil(Done done) {
    for (int tries = 0; tries < 100 && !done(); ++tries) {
      frame();
      SDL_Delay(10);
    }
    ASSERT_TRUE(done());
    for (int i = 0; i < 4; ++i) {
      frame();
      SDL_Delay(10);
    }
  }

  /// Resized again after its last size was read, and before the frame is drawn.
  void resizeTwice(glm::ivec2 first, glm::ivec2 then) {
    XMoveResizeWindow(other, xWindow, 0, 0, unsigned(first.x), unsigned(first.y));
    XSync(other, False);
    for (int tries = 0; tries < 100 && sdlSize() != first; ++tries) {
      SDL_Delay(10);
      window->takeEvents();
    }
    ASSERT_EQ(sdlSize(), first);
    XMoveResizeWindow(other, xWindow, 0, 0, unsigned(then.x), unsigned(then.y));
    XSync(other, False);
    draw();
    framesUntil([&] { return sdlSize() == then; });
  }

  /// The colour of the frame drawn whole at a point of the screen.
  std::array<float, 3> colourAt(Vec2 point) const {
    std::array<float, 3> colour{0, 0, 0};
    for (const Scene::Box& box : scene.boxes) {
      if (!box.area.contains(point)) continue;
      const Color c = box.clip ? clipDrawn : box.color;
      colour = {c.r * c.a + colour[0] * (1 - c.a), c.g * c.a + colour[1] * (1 - c.a),
                c.b * c.a + colour[2] * (1 - c.a)};
    }
    return colour;
  }

  /// Whether an edge of the screen or of a box lies within `reach` of a point: there, scaling blurs.
  bool nearEdge(Vec2 point, float reach) const {
    const auto near = [&](const Rect& area) {
      const bool acrossX = point.y > area.min.y - reach && point.y < area.max.y + reach;
      const bool acrossY = point.x > area.min.x - reach && point.x < area.max.x + reach;
      return (acrossX &&
              (std::abs(point.x - area.min.x) < reach || std::abs(point.x - area.max.x) < reach)) ||
             (acrossY && (std::abs(point.y - area.min.y) < reach || std::abs(point.y - area.max.y) < reach));
    };
    if (near({Vec2{0}, Vec2(kTall)})) return true;
    return std::ranges::any_of(scene.boxes, [&](const Scene::Box& box) { return near(box.area); });
  }

  /// Where what the X server shows differs, away from edges, from the frame drawn whole, scaled to fit the
  /// window and centred in it, black around; empty when nowhere.
  std::string differenceFromWhole() {
    XSync(display, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, xWindow, &attributes)) return "no window";
    const glm::ivec2 size{attributes.width, attributes.height};
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> shown(
        XGetImage(display, xWindow, 0, 0, size.x, size.y, AllPlanes, ZPixmap), destroy);
    if (!shown) return "nothing read";
    const auto channel = [](unsigned long pixel, unsigned long mask) {
      return int((pixel & mask) / (mask & ~(mask << 1)));
    };
    const Vec2 screen(kTall);
    const float scale = std::min(size.x / screen.x, size.y / screen.y);
    const Vec2 topLeft = (Vec2(size) - screen * scale) / 2.f;
    int differing = 0;
    std::string first;
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const Vec2 fromTop = (Vec2(x, y) + 0.5f - topLeft) / scale;
        const Vec2 point{fromTop.x, screen.y - fromTop.y};
        // Two window pixels: one for filtering, one for rounding the frame's corner.
        if (nearEdge(point, 2 / scale)) continue;
        const bool inside = point.x > 0 && point.y > 0 && point.x < screen.x && point.y < screen.y;
        const std::array<float, 3> wanted = inside ? colourAt(point) : std::array<float, 3>{0, 0, 0};
        const unsigned long pixel = XGetPixel(shown.get(), x, y);
        const int got[]{channel(pixel, shown->red_mask), channel(pixel, shown->green_mask),
                        channel(pixel, shown->blue_mask)};
        for (int c = 0; c < 3; ++c) {
          if (std::abs(got[c] - int(std::lround(255 * wanted[c]))) <= 1) continue;
          if (differing++ == 0) {
            first = fmt::format("at {},{} channel {} is {} where {} is drawn", x, y, c, got[c],
                                std::lround(255 * wanted[c]));
          }
          break;
        }
      }
    }
    if (differing == 0) return "";
    return fmt::format("{} of {}x{} pixels differ; first {}", differing, size.x, size.y, first);
  }

  Display* other = nullptr;
  std::unique_ptr<Texture> clip;
  Scene scene;
  bool underlaid = false;
  bool sceneChanged = false;
  Color clipDrawn;
};

TEST_P(RealWindowThroughChanges, ShowsTheWholeFrameLetterboxedAfterEachChange) {
  // The clip's colour as this driver turns it into RGB, read once where no edge is near.
  scene = scenes()[2];
  framesUntil([] { return true; });
  const Bitmap drawn = window->gpu().readPixels();
  const std::uint8_t* middle = &drawn.pixels[(drawn.size.y / 2) * drawn.pitch() + 4 * (drawn.size.x / 2)];
  clipDrawn = {middle[0] / 255.f, middle[1] / 255.f, middle[2] / 255.f, 1};

  test::WindowChanges changer(other, xWindow,
                              {.until = [this](const std::function<bool()>& done) { framesUntil(done); },
                               .minimised = [this] { return window->minimised(); },
                               .viewable = [this] { return viewable(); },
                               .size = [this] { return sdlSize(); }});
  auto changes =
      changer.round(sdlSize(), {{{180, 320}, {270, 480}, {270, 400}, {420, 260}, {150, 420}}}, {100, 120});
  // Before it is minimised.
  changes.insert(changes.end() - 2, {"resized twice within a frame", [&] {
                                       resizeTwice({300, 520}, {200, 340});
                                     }});
  for (const Scene& next : scenes()) {
    scene = next;
    sceneChanged = true;
    for (const auto& [change, make] : changes) {
      make();
      ASSERT_FALSE(HasFatalFailure()) << next.name << ", " << change;
      EXPECT_EQ(differenceFromWhole(), "") << next.name << ", " << change;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Presents, RealWindowThroughChanges, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Whole" : "InPart"; });

INSTANTIATE_TEST_SUITE_P(Presents, RealWindow, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Whole" : "InPart"; });

}  // namespace
}  // namespace platform
