/*
 * Tests the window, its drawing and its events without a visible window, along with the atlas, the
 * letterbox and PNG files. Drawing tests fill a screen of 100x100 and read single pixels back.
 * Event tests push SDL events and look at what the window makes of them. Screen positions count y
 * from the bottom, while SDL and the rows of a bitmap count from the top, so both are converted on
 * the way.
 */
#include "platform/window.h"

#include <SDL.h>

#include <cstring>
#include <numeric>

#include "platform/atlas.h"
#include "platform/files.h"
#include "platform/letterbox.h"
#include "support/temporary_folder.h"
#include "video_colours.h"

namespace platform {
namespace {

auto isNear(int r, int g, int b) {
  // Allows three levels either way, since blending and filtering on the GPU may round differently.
  const auto near = [](int value) { return testing::AllOf(testing::Ge(value - 3), testing::Le(value + 3)); };
  return testing::ElementsAre(near(r), near(g), near(b));
}

class WindowTest : public testing::Test {
 protected:
  static constexpr int kSide = 100;

  // Covers the screen with two triangles that share a diagonal. The texture's v runs against y, so
  // the first row of a bitmap appears at the top.
  void fill(const Texture* texture, Color color, Blend blend = Blend::kAlpha, std::optional<Rect> clip = {}) {
    const Vertex corners[]{{{0, 0}, {0, 1}, color},
                           {{kSide, 0}, {1, 1}, color},
                           {{kSide, kSide}, {1, 0}, color},
                           {{0, kSide}, {0, 0}, color}};
    gpu.draw(texture, blend, clip, corners, std::array{0, 1, 2, 0, 2, 3});
  }

  std::vector<int> pixelAt(int x, int y) {
    const Bitmap screen = gpu.readPixels();
    // Row 0 is the top one, so y = 49 is read from row 50. The alpha byte is left out of the
    // result.
    const auto* pixel = &screen.pixels[(kSide - 1 - y) * screen.pitch() + 4 * x];
    return {pixel, pixel + 3};
  }

  std::vector<Event> after(std::vector<SDL_Event> events) {
    // Takes whatever is already waiting, such as events from opening the window, so that only the
    // given ones are returned.
    window.takeEvents();
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    return window.takeEvents();
  }

  // Must stay before `gpu`, which is initialised from it.
  Window window{"test", {kSide, kSide}, /*headless=*/true};
  Gpu& gpu = window.gpu();
};

TEST_F(WindowTest, BlendsAddsClampsAndClips) {
  gpu.beginFrame();
  gpu.beginArea({Vec2{0}, Vec2{kSide}}, kBlack);
  // Clamped to 0, 0, 255. Half red over it gives 128, 0, 128, and half green added to it gives 0,
  // 128, 255.
  fill(nullptr, {-1, 0, 7, 1});
  fill(nullptr, {1, 0, 0, 0.5f}, Blend::kAlpha, Rect{{0, 0}, {50, 50}});
  fill(nullptr, {0, 1, 0, 0.5f}, Blend::kAdd, Rect{{50, 50}, {500, 500}});
  // The least corner lies beyond the greatest, so this clip is empty and the white must not appear
  // anywhere.
  fill(nullptr, kWhite, Blend::kAlpha, Rect{{60, 60}, {40, 40}});
  // These pixels touch the corner where the two clips meet, so an edge that is off by one shows.
  // The last, at 49, 50, lies in neither clip.
  EXPECT_THAT(pixelAt(49, 49), isNear(128, 0, 128));
  EXPECT_THAT(pixelAt(50, 50), isNear(0, 128, 255));
  EXPECT_THAT(pixelAt(49, 50), isNear(0, 0, 255));
}

TEST_F(WindowTest, TheColourOfATransparentPixelLeavesNoFringe) {
  const auto whiteBesideClearBlack = gpu.createTexture({2, 1});
  whiteBesideClearBlack->update({{2, 1}, {255, 255, 255, 255, 0, 0, 0, 0}}, {0, 0});
  gpu.beginFrame();
  gpu.beginArea({Vec2{0}, Vec2{kSide}}, kBlack);
  fill(nullptr, kWhite);
  fill(whiteBesideClearBlack.get(), kWhite);
  // Halfway between the two texels. Mixing colours before multiplying by alpha would give grey 128
  // at half alpha, about 191 over the white; mixed after it, the white stays 255.
  EXPECT_THAT(pixelAt(50, 50), isNear(255, 255, 255));
}

TEST_F(WindowTest, AVideoTextureIsDrawnInTheClipsColoursTintedAndFaded) {
  const auto video = gpu.createVideoTexture({6, 4});
  for (const test::VideoColour& colour : test::kVideoColours) {
    test::beginFrameOfOneColour(gpu, *video, colour);
    fill(video.get(), kWhite);
    const auto [r, g, b] = colour.rgb;
    EXPECT_THAT(pixelAt(50, 50), isNear(r, g, b)) << "from " << int(colour.y);
    const Bitmap converted = toBitmap(test::OneColour({6, 4}, colour).planes);
    // The last pixel, converted on the CPU, has to match exactly, while the drawn one only has to
    // be near.
    EXPECT_THAT(std::vector<int>(converted.pixels.end() - 4, converted.pixels.end()),
                testing::ElementsAre(r, g, b, 255));

    // Vertex colours are premultiplied on their way, as for any other texture.
    fill(video.get(), {1, 0.5f, 0.25f, 1});
    EXPECT_THAT(pixelAt(50, 50), isNear(r, g / 2, b / 4));
    // Starts again on white, so that half alpha gives the mean of both: 128 becomes 191.
    gpu.beginArea({Vec2{0}, Vec2{kSide}}, kWhite);
    fill(video.get(), {1, 1, 1, 0.5f});
    EXPECT_THAT(pixelAt(50, 50), isNear((r + 255) / 2, (g + 255) / 2, (b + 255) / 2));
  }

  const test::OneColour larger({8, 4}, test::kVideoColours[0]);
  EXPECT_THROW(video->update(larger.planes), std::logic_error) << "it would be read beyond its rows";
  // A video texture refuses a bitmap even of its own size.
  EXPECT_THROW(video->update(Bitmap::blank({6, 4}), {0, 0}), std::logic_error);
  EXPECT_THROW(gpu.createTexture({6, 4})->update(larger.planes), std::logic_error);
}

TEST_F(WindowTest, TranslatesThePointerTheBackKeyAndMinimising) {
  const auto escape = [](Uint8 repeat) {
    return SDL_Event{.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}};
  };
  const auto click = [](Uint8 button) {
    return SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = 10, .y = 20}};
  };
  const auto change = [](Uint8 what) {
    return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = what}};
  };

  // Six events go in and three come out: the right button, the repeated key and a restore while
  // not minimised give nothing.
  const auto events = after({click(SDL_BUTTON_RIGHT), click(SDL_BUTTON_LEFT), escape(0), escape(1),
                             change(SDL_WINDOWEVENT_RESTORED), change(SDL_WINDOWEVENT_MINIMIZED)});
  ASSERT_EQ(events.size(), 3);
  // The middle of the pixel, with y turned over: 10 + 0.5, and 100 - 20 - 0.5 = 79.5.
  EXPECT_EQ(std::get<PointerDown>(events[0]).position, Vec2(10.5f, 79.5f));
  EXPECT_EQ(std::get<KeyDown>(events[1]).key, Key::kBack);
  EXPECT_TRUE(std::get<PauseChanged>(events[2]).paused);
  EXPECT_TRUE(window.minimised());

  // The window is still minimised from the events above, so this restore does have an effect.
  after({change(SDL_WINDOWEVENT_RESTORED), {.type = SDL_QUIT}});
  EXPECT_FALSE(window.minimised());
  EXPECT_TRUE(window.closed());
}

TEST_F(WindowTest, TellsWhereTheInputMethodIsConverting) {
  const auto editing = [](const char* text, Sint32 start, Sint32 length) {
    SDL_Event event{.edit = {.type = SDL_TEXTEDITING, .start = start, .length = length}};
    // The rest of the event is zero and the last byte is not written to, so the text is always
    // terminated.
    std::strncpy(event.edit.text, text, sizeof event.edit.text - 1);
    return event;
  };
  const auto events = after({editing("はるの", 1, 2), editing("はるの", -1, -1)});
  ASSERT_EQ(events.size(), 2);
  const auto& converting = std::get<TextComposed>(events[0]);
  EXPECT_EQ(converting.text, "はるの");
  // Counted in characters and not bytes, as each of these takes three bytes in UTF-8.
  EXPECT_EQ(converting.cursor, 1);
  EXPECT_EQ(converting.converted, 2);
  EXPECT_EQ(std::get<TextComposed>(events[1]).cursor, std::string::npos) << "none given is at the end";
  EXPECT_EQ(std::get<TextComposed>(events[1]).converted, 0);
}

TEST_F(WindowTest, KeepsTheFrameUntilTheWindowIsExposedOrItsTargetLost) {
  gpu.beginFrame();
  gpu.beginArea({Vec2{0}, Vec2{kSide}}, kBlack);
  fill(nullptr, kWhite);
  // True means that the last frame is still there and need not be drawn again, as the white pixel
  // confirms.
  EXPECT_TRUE(gpu.beginFrame());
  EXPECT_THAT(pixelAt(50, 50), isNear(255, 255, 255));
  // The first turn leaves a frame that was begun anew, so the second one's false can only come
  // from its own event.
  for (const SDL_Event lost :
       {SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}},
        SDL_Event{.type = SDL_RENDER_TARGETS_RESET}}) {
    after({lost});
    EXPECT_FALSE(gpu.beginFrame());
    EXPECT_THAT(pixelAt(50, 50), isNear(0, 0, 0));
  }
}

TEST_F(WindowTest, TheAtlasGrowsItsPagesAndStartsAgainOnTheLargestOnceCleared) {
  Atlas atlas(gpu);
  const auto heightOf = [](const Atlas::Slot& slot) { return slot.texture->size().y; };
  const Bitmap small = Bitmap::blank({100, 60});
  std::vector<int> heights;
  for (int i = 0; i < 40; ++i) {
    const Atlas::Slot slot = atlas.add(small);
    ASSERT_NE(slot.texture, nullptr);
    // Notes a height only when it changes, so the list shows the pages in the order they came into
    // use.
    if (heights.empty() || heightOf(slot) != heights.back()) heights.push_back(heightOf(slot));
    // The uv is a share of the page's height, so it must give back 60 texels on a page of any
    // height.
    EXPECT_NEAR(slot.uv.size().y * heightOf(slot), 60, 1e-3);
    // Two rows of ten fill the first page.
    EXPECT_EQ(atlas.outgrown(), i >= 20);
  }
  EXPECT_EQ(heights, (std::vector{Atlas::kFirstPageHeight, 2 * Atlas::kFirstPageHeight}));

  atlas.clear();
  // After clearing, the small bitmap goes on the taller page at once, and `outgrown` starts again
  // from false.
  EXPECT_EQ(heightOf(atlas.add(small)), 2 * Atlas::kFirstPageHeight);
  EXPECT_FALSE(atlas.outgrown());
  EXPECT_EQ(heightOf(atlas.add(Bitmap::blank({10, 700}))), Atlas::kPageSide);
  // Counts whole pages, not the bitmaps on them: the one of double height and the square one that
  // 700 rows called for.
  EXPECT_EQ(atlas.pixelCount(),
            std::size_t{Atlas::kPageSide} * (2 * Atlas::kFirstPageHeight + Atlas::kPageSide));
  // A bitmap as high as a whole page gets no slot, which is told by a null texture and not by an
  // exception.
  EXPECT_EQ(atlas.add(Bitmap::blank({10, Atlas::kPageSide})).texture, nullptr);
}

TEST_F(WindowTest, ABitmapOnASmallAtlasPageDrawsAsOnASquareOne) {
  Bitmap pattern = Bitmap::blank({23, 17});
  // Neighbouring bytes differ by 37, so a shift by even one texel changes what is drawn.
  for (std::size_t i = 0; i < pattern.pixels.size(); ++i) pattern.pixels[i] = std::uint8_t(i * 37 % 256);
  Atlas atlas(gpu);
  const Atlas::Slot small = atlas.add(pattern);
  ASSERT_EQ(small.texture->size().y, Atlas::kFirstPageHeight);
  const auto square = gpu.createTexture(glm::ivec2{Atlas::kPageSide});
  // Clears the whole page first, since filtering at the pattern's edge also reads the texels
  // around it.
  square->update(Bitmap::blank(glm::ivec2{Atlas::kPageSide}), {0, 0});
  // Rounded because a uv times the page size may fall just short of the whole texel.
  const glm::ivec2 at = glm::round(small.uv.min * Vec2(small.texture->size()));
  square->update(pattern, at);

  // Scaled and off the pixel grid, so that filtering blends neighbouring texels.
  const auto drawn = [&](const Texture& page, const Rect& uv) {
    gpu.beginFrame();
    gpu.beginArea({Vec2{0}, Vec2{kSide}}, kBlack);
    const Rect area{{3.3f, 5.7f}, {3.3f + 23 * 2.35f, 5.7f + 17 * 3.1f}};
    const Vertex corners[]{{area.min, {uv.min.x, uv.max.y}, kWhite},
                           {{area.max.x, area.min.y}, uv.max, kWhite},
                           {area.max, {uv.max.x, uv.min.y}, kWhite},
                           {{area.min.x, area.max.y}, uv.min, kWhite}};
    gpu.draw(&page, Blend::kAlpha, {}, corners, std::array{0, 1, 2, 0, 2, 3});
    return gpu.readPixels().pixels;
  };
  const Rect onSquare{Vec2(at) / float{Atlas::kPageSide}, Vec2(at + pattern.size) / float{Atlas::kPageSide}};
  EXPECT_EQ(drawn(*small.texture, small.uv), drawn(*square, onSquare));
}

TEST(Letterbox, CentresTheScreenInAWideOrATallWindow) {
  // The scale is 640 / 1280 = 0.5, so the screen is 360 wide with (1000 - 360) / 2 = 320 on either
  // side. The top of the screen, y = 1280, is y = 0 in the window.
  const Letterbox wide({720, 1280}, {1000, 640});
  EXPECT_EQ(wide.toWindow({0, 1280}), Vec2(320, 0));
  EXPECT_EQ(wide.toScreen({680, 640}), Vec2(720, 0));

  // The scale is 2, so the height is 2560 with 220 above and below; the bottom of the screen is at
  // 220 + 2560 = 2780.
  const Letterbox tall({720, 1280}, {1440, 3000});
  EXPECT_EQ(tall.toWindow({720, 0}), Vec2(1440, 2780));
  EXPECT_EQ(tall.toScreen({0, 220}), Vec2(0, 1280));
}

TEST(Png, SurvivesTheRoundTripButNotBeingCutShort) {
  const test::TemporaryFolder folder;
  const auto file = folder.path() / "two-bands.png";
  // One row more than a band holds, so reading takes a second band of a single row.
  Bitmap original = Bitmap::blank({1, Bitmap::kBandRows + 1});
  std::iota(original.pixels.begin(), original.pixels.end(), 100);
  ASSERT_TRUE(writePng(original, file));
  EXPECT_EQ(readPngSize(file), original.size);

  Bitmap read = Bitmap::blank(original.size);
  const auto paste = [&](const Bitmap& band, int top) {
    // `top` is the band's first row in the whole picture; `at` throws if it lies outside.
    std::ranges::copy(band.pixels, &read.pixels.at(top * read.pitch()));
  };
  readPng(file, paste);
  EXPECT_EQ(read.pixels, original.pixels);

  // The signature and header take 33 bytes, so 45 leave the size readable but cut the file off
  // soon after it.
  EXPECT_THROW(readPng(folder.write("cut.png", readFile(file)->substr(0, 45)), paste), std::runtime_error);
  EXPECT_FALSE(readPngSize(folder.write("text.png", "This is long enough, but no picture.")));
}

}  // namespace
}  // namespace platform
