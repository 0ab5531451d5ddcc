/*
 * Tests the recorded list of a frame's drawings and what is worked out from it: the pixel
 * rectangles that differ between two frames, the drawings that reach an area, those that a later
 * one hides, and a tint that can become the background. These tests build lists by hand over fake
 * textures. The DrawingTest cases run a small world instead, change its objects between calls of
 * draw, and ask the renderer whether the picture it kept up by partial redraws still equals one
 * drawn whole.
 */
#include "engine/render/display_list.h"

#include "engine/render/renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "support/engine_test.h"

namespace engine {
namespace {

using platform::Vertex;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kScreen{100, 100};

// A texture without a device. Its write drops the pixels, yet an update made through the base
// class must still be noticed by the damage tests.
class FakeTexture : public platform::Texture {
 public:
  explicit FakeTexture(glm::ivec2 size = {64, 64}) : Texture(size) {}

 private:
  void write(const platform::Bitmap&, glm::ivec2) override {}
};

void quad(DisplayList& list, Rect area, Color color = platform::kWhite,
          const platform::Texture* texture = nullptr, Rect uv = {Vec2{0}, Vec2{1}},
          std::optional<Rect> clip = {}, Blend blend = Blend::kAlpha) {
  // The corners run round the rectangle, as a fan needs them. The v coordinate runs against y: the
  // screen counts upwards and the texture downwards, so area.min takes uv.max.y.
  const Vertex corners[]{{area.min, {uv.min.x, uv.max.y}, color},
                         {{area.max.x, area.min.y}, uv.max, color},
                         {area.max, {uv.max.x, uv.min.y}, color},
                         {{area.min.x, area.max.y}, uv.min, color}};
  list.add(texture, blend, clip, corners);
}

/// A backdrop, a few marks in a row, and a panel over part of them.
struct Scene {
  // Both draws of a case use these same two textures, so the lists differ by the change alone.
  FakeTexture backdrop, glyphs;
  Color panel{0.2f, 0.2f, 0.2f, 0.5f};
  Vec2 markShift{0};
  bool extraMark = false;
  std::optional<Rect> clip;

  DisplayList draw() const {
    DisplayList list(kScreen);
    quad(list, {Vec2{0}, kScreen}, platform::kWhite, &backdrop);
    for (int i = 0; i < 5; ++i) {
      // The marks are 10 wide and begin at x 10, 25, 40, 55 and 70; only the third takes the
      // shift. Each shows its own tenth of the 64 texels: the second 6.4 to 12.8, the third 12.8
      // to 19.2.
      const Vec2 at = Vec2{10.f + 15 * i, 10} + (i == 2 ? markShift : Vec2{0});
      quad(list, {at, at + 10.f}, platform::kWhite, &glyphs, {Vec2(i * 0.1f, 0), Vec2(i * 0.1f + 0.1f, 0.1f)},
           clip);
      // Recorded before the fifth mark, which thereby moves to another place in the list. That
      // alone must not count as a change to it.
      if (i == 3 && extraMark) quad(list, {{70, 70}, {75.5f, 75.5f}});
    }
    quad(list, {{40, 40}, {90, 90}}, panel);
    return list;
  }
};

TEST(DisplayList, DamagesOnlyAroundWhatChanged) {
  struct Case {
    const char* name;
    std::function<void(Scene&)> change;
    std::vector<PixelRect> damage;
  };
  const std::vector<Case> cases{
      {"nothing", [](Scene&) {}, {}},
      {"a colour", [](Scene& s) { s.panel.a = 0.6f; }, {{{40, 40}, {90, 90}}}},
      {"a move of part of a pixel, rounded outward",
       [](Scene& s) {
         // The mark goes from 40-50 to 40.5-50.5. Old and new place together reach from 40 to
         // 50.5, which rounds outward to 51.
         s.markShift = {0.5f, 0};
       },
       {{{40, 10}, {51, 20}}}},
      {"one more in the middle", [](Scene& s) { s.extraMark = true; }, {{{70, 70}, {76, 76}}}},
      {"a texture updated where it is drawn",
       [](Scene& s) {
         // The update covers texels 13 to 17. The third mark shows them; the second ends at 12.8,
         // less than a texel away, where filtering can still read them. Both are damaged, and
         // their rectangles join into one from 25 to 50.
         s.glyphs.update(platform::Bitmap::blank({4, 4}), {13, 0});
       },
       {{{25, 10}, {50, 20}}}},
      {"a texture updated elsewhere",
       [](Scene& s) {
         // The marks show no texel beyond 32 across, so this update touches nothing on the screen.
         s.glyphs.update(platform::Bitmap::blank({4, 4}), {40, 40});
       },
       {}},
      {"a clip, which hides some wholly",
       [](Scene& s) {
         // The clip cuts the second mark and hides the three after it. The first lies wholly
         // inside, yet the damage begins at its edge, 10: another clip counts as a change in
         // itself.
         s.clip = Rect{{0, 0}, {32.5f, 100}};
       },
       {{{10, 10}, {80, 20}}}},
  };
  for (const Case& test : cases) {
    Scene scene;
    // Recorded before the change. The change may update a texture that both lists use, so a list
    // has to remember the state its textures had when it was recorded.
    const DisplayList last = scene.draw();
    test.change(scene);
    EXPECT_EQ(damageBetween(last, scene.draw()), test.damage) << test.name;
  }
}

TEST(DisplayList, WhatLiesFarOffOrIsNotANumberIsNotRecorded) {
  // Turning a float such as 1e20 or a NaN into an int is undefined in C++, so the limits must be
  // applied before the conversion. The first four drawings are dropped, the fourth for its clip
  // alone; the last covers the screen and is kept with its bounds cut to it.
  DisplayList list(kScreen);
  quad(list, {Vec2{1e20f}, Vec2{2e20f}});
  quad(list, {Vec2{-2e20f}, Vec2{-1e20f}});
  quad(list, {Vec2{std::nanf("")}, Vec2{10}});
  quad(list, {Vec2{0}, Vec2{10}}, platform::kWhite, nullptr, {Vec2{0}, Vec2{1}},
       Rect{Vec2{-1e20f}, Vec2{-1e19f}});
  quad(list, {Vec2{-1e20f}, Vec2{1e20f}});
  ASSERT_EQ(list.primitives().size(), 1);
  EXPECT_EQ(list.primitives()[0].bounds, (PixelRect{{0, 0}, {100, 100}}));
}

TEST(DisplayList, AnAreaRedrawsWhatReachesTheWindowPixelsOnItsEdges) {
  // Counts the primitives drawn, each a fan of four corners.
  struct Counting : platform::Gpu {
    float windowDensity = 1;
    int drawn = 0;
    Vec2 screenSize() const override { return kScreen; }
    float density() const override { return windowDensity; }
    std::unique_ptr<platform::Texture> createTexture(glm::ivec2 size) override {
      return std::make_unique<FakeTexture>(size);
    }
    bool beginFrame() override { return false; }
    void beginArea(const Rect&, Color) override {}
    void draw(const platform::Texture*, Blend, const std::optional<Rect>&,
              std::span<const platform::Vertex> vertices, std::span<const int>) override {
      drawn += int(vertices.size()) / 4;
    }
    platform::Bitmap readPixels() override { return {}; }
    void present() override {}
  };
  // An area taken in whole window pixels reaches up to a window pixel beyond its own: at 0.4, two and a
  // half of the screen's.
  const struct {
    float density;
    float gap;  ///< Screen pixels between the area and a mark beside it.
    bool drawn;
  } kCases[] = {{0.4f, 0.5f, true}, {0.4f, 1.5f, true}, {0.4f, 3.f, false}, {1, 1, false}, {2, 1, false}};
  const PixelRect area{{40, 40}, {60, 60}};
  // One window pixel is 2.5 screen pixels at 0.4, so gaps of 0.5 and 1.5 are reached and 3 is not.
  // At densities 1 and 2 a gap of 1 is already one or two whole window pixels.
  for (const auto& [density, gap, drawn] : kCases) {
    SCOPED_TRACE(testing::Message() << density << " " << gap);
    DisplayList list(kScreen);
    // One mark lies to the right of the area and one below it, both at the same gap, so the two
    // axes are checked together.
    quad(list, {{60 + gap, 45}, {70, 50}});
    quad(list, {{30, 40 - 5 - gap}, {50, 40 - gap}});
    Counting gpu;
    gpu.windowDensity = density;
    list.replay(gpu, {&area, 1});
    EXPECT_EQ(gpu.drawn, drawn ? 2 : 0);
  }
}

TEST(DisplayList, ATextureInThePlaceOfAFreedOneIsNoLongerTheSame) {
  auto texture = std::make_unique<FakeTexture>();
  DisplayList last(kScreen), next(kScreen);
  quad(last, {{0, 0}, {10, 10}}, platform::kWhite, texture.get());
  // The texture that the last list was recorded with is gone from here on, so the comparison must
  // tell the two apart without reading the old one.
  texture = std::make_unique<FakeTexture>();
  quad(next, {{0, 0}, {10, 10}}, platform::kWhite, texture.get());
  EXPECT_THAT(damageBetween(last, next), ElementsAre(PixelRect{{0, 0}, {10, 10}}));
}

TEST(DisplayList, TheDrawingsOnlyAWholeOpaqueRectangleHidesAreLeftOut) {
  FakeTexture opaque, seeThrough, framed;
  // The opaque part is given in texture coordinates: the whole picture here, the middle half of it
  // for the framed one.
  opaque.opaquePart = {Vec2{0}, Vec2{1}};
  framed.opaquePart = {Vec2{0.25f}, Vec2{0.75f}};
  const Rect under{{10, 10}, {20, 20}};
  struct Case {
    const char* name;
    std::function<void(DisplayList&)> cover;
    bool hides;
  };
  const std::vector<Case> cases{
      {"a fill",
       [](DisplayList& l) {
         quad(l, {Vec2{0}, kScreen}, platform::kBlack);
       },
       true},
      {"an opaque picture",
       [&](DisplayList& l) {
         quad(l, {{5, 5}, {25, 25}}, platform::kWhite, &opaque);
       },
       true},
      {"the middle of a framed picture",
       [&](DisplayList& l) {
         // The part shown, 0.3 to 0.7, lies within the opaque 0.25 to 0.75, so the frame does not
         // matter here.
         quad(l, {{5, 5}, {25, 25}}, platform::kWhite, &framed, {Vec2{0.3f}, Vec2{0.7f}});
       },
       true},
      {"a framed picture whole",
       [&](DisplayList& l) {
         quad(l, {{5, 5}, {25, 25}}, platform::kWhite, &framed);
       },
       false},
      {"a picture that may be transparent",
       [&](DisplayList& l) {
         quad(l, {{5, 5}, {25, 25}}, platform::kWhite, &seeThrough);
       },
       false},
      {"a dimmer",
       [](DisplayList& l) {
         quad(l, {Vec2{0}, kScreen}, {0, 0, 0, 0.5f});
       },
       false},
      {"light added",
       [](DisplayList& l) {
         // Added light leaves what is below it visible, whatever its alpha.
         quad(l, {Vec2{0}, kScreen}, platform::kBlack, nullptr, {}, {}, Blend::kAdd);
       },
       false},
      {"one that leaves an edge",
       [](DisplayList& l) {
         // Beginning at 10.5, it leaves half of the first pixel column of the drawing below in
         // sight.
         quad(l, {{10.5f, 0}, {100, 100}}, platform::kBlack);
       },
       false},
      {"one clipped short of it",
       [](DisplayList& l) {
         // The rectangle is large enough, but its clip ends at 15 and the drawing below reaches
         // 20.
         quad(l, {Vec2{0}, kScreen}, platform::kBlack, nullptr, {{0, 0}, {1, 1}}, Rect{{0, 0}, {15, 100}});
       },
       false},
      {"a turned one",
       [](DisplayList& l) {
         // A square on its corner, which does cover the drawing at 10 to 20. It is still not taken
         // as a cover, since its edges do not run along the axes.
         const Vertex corners[]{{{50, -50}, {}, platform::kBlack},
                                {{150, 50}, {}, platform::kBlack},
                                {{50, 150}, {}, platform::kBlack},
                                {{-50, 50}, {}, platform::kBlack}};
         l.add(nullptr, Blend::kAlpha, {}, corners);
       },
       false},
  };
  for (const Case& test : cases) {
    DisplayList list(kScreen);
    quad(list, under, platform::kWhite, &seeThrough);
    test.cover(list);
    const DisplayList shown = list.withoutHidden(1);
    EXPECT_EQ(shown.primitives().size(), test.hides ? 1 : 2) << test.name;
    // The count alone would not tell which drawing stayed; the last bounds show that it is the
    // cover.
    EXPECT_EQ(shown.primitives().back().bounds, list.primitives().back().bounds) << test.name;
  }
}

TEST(DisplayList, DamageKeepsToAFewRectanglesThatWasteLittle) {
  std::vector<PixelRect> damage;
  // The first two overlap and become one rectangle of 225 pixels, of which 175 were asked for.
  // Joining the third to them would span 510 by 510, so it stays apart.
  addDamage(damage, {{0, 0}, {10, 10}});
  addDamage(damage, {{5, 5}, {15, 15}});
  addDamage(damage, {{500, 500}, {510, 510}});
  EXPECT_THAT(damage, ElementsAre(PixelRect{{0, 0}, {15, 15}}, PixelRect{{500, 500}, {510, 510}}));

  // Single pixels on a diagonal, 300 apart. Past eight rectangles the new ones have to be joined
  // to others at whatever waste, but each spot must still lie wholly within one of them.
  const auto spot = [](int i) { return PixelRect{glm::ivec2{300 * i}, glm::ivec2{300 * i + 1}}; };
  for (int i = 0; i < 20; ++i) addDamage(damage, spot(i));
  EXPECT_EQ(damage.size(), 8);
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(std::ranges::any_of(damage, [&](const PixelRect& rect) { return rect.contains(spot(i)); }))
        << i;
  }
}

TEST(DisplayList, AWholeScreenTintOnlyOverAnOpaqueBackdropBecomesTheBackground) {
  FakeTexture backdrop;
  backdrop.opaquePart = {Vec2{0}, Vec2{1}};
  const Color dusk{0.1f, 0.05f, 0.2f, 0.25f};
  for (const bool between : {false, true}) {
    DisplayList list(kScreen);
    quad(list, {Vec2{0}, kScreen}, platform::kWhite, &backdrop);
    // A drawing between the backdrop and the tint prevents the fold: the three primitives stay and
    // the background remains black.
    if (between) quad(list, {{10, 10}, {20, 20}}, {1, 1, 1, 0.5f});
    quad(list, {Vec2{0}, kScreen}, dusk);
    list.foldTint();
    if (between) {
      EXPECT_EQ(list.primitives().size(), 3);
      EXPECT_EQ(list.background(), platform::kBlack);
    } else {
      ASSERT_EQ(list.primitives().size(), 1);
      // The tint over the backdrop gives 0.25 of dusk and 0.75 of the backdrop. Opaque dusk as the
      // background, with the backdrop drawn over it at alpha 1 - 0.25 = 0.75, gives the same with
      // one drawing less. This needs a backdrop that is opaque and fills the screen.
      EXPECT_EQ(list.background(), (Color{dusk.r, dusk.g, dusk.b, 1}));
      EXPECT_FLOAT_EQ(list.verticesOf(list.primitives()[0])[2].color.a, 1 - dusk.a);
    }
  }
}

class DrawingTest : public test::EngineTest {};

TEST_F(DrawingTest, AStillScreenPresentsNothingAndAStalePixelIsCaught) {
  start(R"(<Canvas><Image name="mark" size="100" solid="true" color="#ff0000"/></Canvas>)");
  EXPECT_TRUE(world().draw());
  // Nothing changed since the first draw, so there is no damage and nothing to present.
  EXPECT_FALSE(world().draw());
  EXPECT_EQ(world().renderer().differenceFromWhole(), std::nullopt);

  driver.the<Image>().color = {0, 1, 0, 1};
  EXPECT_TRUE(world().draw());
  EXPECT_EQ(colorAt(screenSize() / 2.f, false), (Color{0, 1, 0, 1}));

  // A pixel that no damage has covered, as a lost rectangle would leave it.
  platform::Gpu& gpu = world().host().gpu;
  const Vertex stray[]{
      {{0, 0}, {}, platform::kWhite}, {{1, 0}, {}, platform::kWhite}, {{1, 1}, {}, platform::kWhite}};
  // Drawn straight to the device, past the display list. The next draw therefore sees no change,
  // and comparing the pixels is what finds the stray one.
  gpu.beginArea({Vec2{0}, Vec2{1}}, platform::kBlack);
  gpu.draw(nullptr, Blend::kAlpha, {}, stray, std::array{0, 1, 2});
  EXPECT_FALSE(world().draw());
  const auto difference = world().renderer().differenceFromWhole();
  ASSERT_TRUE(difference);
  // The difference counts rows from the top, so the bottom left pixel of a screen 1280 high is at
  // 0,1279.
  EXPECT_THAT(*difference, testing::HasSubstr("at 0,1279"));
}

TEST_F(DrawingTest, WhatStandsStillUnderMovingDrawingIsKeptAndTheFrameStaysTheSame) {
  start(R"(<Canvas>
             <Image name="backdrop" size="720,1280" solid="true" color="#3050a0"/>
             <Image name="veil" size="600,900" solid="true" color="#00000080"/>
             <Image name="blink" size="50" pos="0,-300" solid="true" color="#00ff00"/>
             <Image name="mark" size="100" solid="true" color="#ff0000c0"/>
             <Image name="badge" size="80" pos="0,500" solid="true" color="#ffffff"/>
           </Canvas>)");
  // Below what moves in every frame, one more thing changes in every other.
  Object& mark = *findObject("mark");
  Image& blink = *findObject("blink")->get<Image>();
  for (int frame = 0; frame < 70; ++frame) {
    mark.position = {frame * 5.f, 0};
    // The alpha alternates, so each frame differs from the one before and draw must present it.
    blink.color.a = frame % 2 ? 1.f : 0.5f;
    ASSERT_TRUE(world().draw());
  }
  EXPECT_GT(world().renderer().counts().underlaid, 0u);
  EXPECT_EQ(world().renderer().differenceFromWhole(), std::nullopt);

  // A change under the kept part lets it go.
  findObject("veil")->get<Image>()->color = {0, 0, 0, 0.25f};
  mark.position = {-100, 0};
  // The count must stand still over the next draw, which shows that this frame was drawn without
  // the kept part.
  const auto before = world().renderer().counts().underlaid;
  ASSERT_TRUE(world().draw());
  EXPECT_EQ(world().renderer().counts().underlaid, before);
  EXPECT_EQ(world().renderer().differenceFromWhole(), std::nullopt);
}

TEST_F(DrawingTest, TheUnderlayGrowsWhenMoreOfWhatMovesAboveItComesToRest) {
  start(R"(<Canvas>
             <Image name="backdrop" size="720,1280" solid="true" color="#3050a0"/>
             <Image name="veil" size="600,900" solid="true" color="#00000080"/>
             <Image name="dot" size="20" pos="0,600" solid="true" color="#00ff00"/>
             <Image name="rays" size="700" solid="true" color="#ffffff40"/>
           </Canvas>)");
  Object& rays = *findObject("rays");
  Image& veil = *findObject("veil")->get<Image>();
  Image& dot = *findObject("dot")->get<Image>();
  // Turns the rays in each frame and compares the picture after each draw, so a wrong pixel is
  // caught in the frame that made it. A failed assertion leaves this lambda, not the test.
  const auto run = [&](int frames, const std::function<void(int)>& change) {
    for (int frame = 0; frame < frames; ++frame) {
      rays.rotation = float(frame);
      change(frame);
      ASSERT_TRUE(world().draw());
      ASSERT_EQ(world().renderer().differenceFromWhole(), std::nullopt) << frame;
    }
  };
  run(70, [&](int frame) { veil.color.a = frame % 2 ? 0.5f : 0.25f; });
  // The veil changes in each frame, so the backdrop alone is at rest below the movement.
  EXPECT_EQ(world().renderer().counts().underlay, 1u);
  // Worth drawing whole again: the rays damage most of the screen, and the veil fills much of that.
  run(70, [](int) {});
  // Backdrop, veil and dot are now at rest, and the underlay takes in all three.
  EXPECT_EQ(world().renderer().counts().underlay, 3u);
  // Not worth it for a dot that a frame draws again only where the rays are.
  run(40, [&](int frame) { dot.color.a = frame % 2 ? 1.f : 0.5f; });
  // The blinking dot has dropped out, which leaves the backdrop and the veil. After it comes to
  // rest below, the count stays at two.
  EXPECT_EQ(world().renderer().counts().underlay, 2u);
  run(70, [](int) {});
  EXPECT_EQ(world().renderer().counts().underlay, 2u);
}

}  // namespace
}  // namespace engine
