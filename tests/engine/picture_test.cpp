/*
 * Checks how pictures are made smaller and how long their textures live. The shrinker takes rows
 * in bands and hands finished rows to a callback, which `shrink` puts together into a whole
 * picture to compare. For the textures, a counting window notes each size asked for and how many
 * are alive, while the tests change its density or the frame number. A picture is decoded beside
 * the frames, so a texture may come one drawing later unless the drawing asks to wait.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/resources/picture.h"
#include "engine/resources/picture_shrinker.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using Pixels = std::vector<std::uint8_t>;

platform::Bitmap bitmap(glm::ivec2 size, Pixels pixels) { return {size, std::move(pixels)}; }

// Feeds the picture in piece by piece and gathers what comes out. The callback checks that each
// band starts where the last one ended, and the final check that the bands add up to the full
// height, so a missing or repeated row fails.
platform::Bitmap shrink(const platform::Bitmap& picture, glm::ivec2 to) {
  platform::Bitmap shrunk = platform::Bitmap::blank(to);
  int nextTop = 0;
  PictureShrinker shrinker(picture.size, to, [&](platform::Bitmap rows, int top) {
    EXPECT_EQ(top, nextTop) << "bands come in order, whole";
    std::ranges::copy(rows.pixels, shrunk.pixels.begin() + std::ptrdiff_t{top} * shrunk.pitch());
    nextTop += rows.size.y;
  });
  // In bands of uneven heights, as a decoder may hand them over.
  for (int top = 0, rows = 1; top < picture.size.y; top += rows, rows = rows % 5 + 1) {
    // Heights go 1, 2, 3, 4, 5 and round again, with the last band cut to what is left: seven rows
    // go in as 1, 2, 3 and 1. `top` moves on before `rows` changes, so it steps by the band just
    // added.
    const int height = std::min(rows, picture.size.y - top);
    const auto begin = picture.pixels.begin() + std::ptrdiff_t{top} * picture.pitch();
    shrinker.add(
        bitmap({picture.size.x, height}, Pixels(begin, begin + std::ptrdiff_t{height} * picture.pitch())));
  }
  EXPECT_EQ(nextTop, to.y);
  return shrunk;
}

TEST(PictureShrinker, EachPixelTakesTheAreaItCoversInPremultipliedAlpha) {
  // Colours are weighted by alpha: red beside a clear pixel stays 255 and only alpha halves, 127.5
  // rounding to 128. In three to two, each result covers one and a half pixels: (0 + 90 / 2) / 1.5
  // = 30 and (90 / 2 + 180) / 1.5 = 150. The last case does the same downwards, with the width
  // unchanged.
  const struct {
    const char* name;
    platform::Bitmap from;
    glm::ivec2 to;
    Pixels expected;
  } cases[] = {
      {"a transparent neighbour darkens no edge",
       bitmap({2, 1}, {255, 0, 0, 255, 0, 0, 0, 0}),
       {1, 1},
       {255, 0, 0, 128}},
      {"two by two become one",
       bitmap({2, 2}, {0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255}),
       {1, 1},
       {128, 128, 128, 255}},
      {"a pixel split between two",
       bitmap({3, 1}, {0, 0, 0, 255, 90, 90, 90, 255, 180, 180, 180, 255}),
       {2, 1},
       {30, 30, 30, 255, 150, 150, 150, 255}},
      {"one side alone",
       bitmap({1, 3}, {0, 0, 0, 255, 90, 90, 90, 255, 180, 180, 180, 255}),
       {1, 2},
       {30, 30, 30, 255, 150, 150, 150, 255}},
  };
  for (const auto& [name, from, to, expected] : cases) EXPECT_EQ(shrink(from, to).pixels, expected) << name;
}

TEST(PictureShrinker, ALargePictureKeepsItsLightAndShade) {
  platform::Bitmap picture = platform::Bitmap::blank({97, 131});
  for (std::size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i] = static_cast<std::uint8_t>(i * 7919 % 251);
  // Every fourth byte is alpha. It is made full because colours weighted by differing alphas would
  // shift the mean that is compared below.
  for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
  const platform::Bitmap shrunk = shrink(picture, {40, 77});
  const auto mean = [](const platform::Bitmap& image) {
    return std::accumulate(image.pixels.begin(), image.pixels.end(), 0.0) /
           static_cast<double>(image.pixels.size());
  };
  EXPECT_NEAR(mean(shrunk), mean(picture), 0.5);
}

TEST(PictureShrinker, RowsThatThePictureDoesNotHaveAreRefused) {
  PictureShrinker shrinker({2, 2}, {1, 1}, [](platform::Bitmap, int) {});
  // Three pixels are too wide for this picture of two by two, and in the next line three rows are
  // too many.
  EXPECT_THROW(shrinker.add(platform::Bitmap::blank({3, 1})), std::runtime_error);
  EXPECT_THROW(shrinker.add(platform::Bitmap::blank({2, 3})), std::runtime_error);
}

/// Records the textures made, in a window whose density the test sets.
class TextureCounter : public platform::Gpu {
 public:
  struct Texture : platform::Texture {
    // `++live` raises the counter that was passed in and yields it, so the member refers to that
    // same counter. The window must therefore outlive its textures, whose destructors write to it.
    Texture(glm::ivec2 size, int& live) : platform::Texture(size), live(++live) {}
    ~Texture() override { --live; }
    void write(const platform::Bitmap&, glm::ivec2) override {}
    int& live;
  };

  Vec2 screenSize() const override { return {720, 1280}; }
  float density() const override { return windowDensity; }
  std::unique_ptr<platform::Texture> createTexture(glm::ivec2 size) override {
    made.push_back(size);
    return std::make_unique<Texture>(size, live);
  }
  bool beginFrame() override { return false; }
  void beginArea(const Rect&, platform::Color) override {}
  void draw(const platform::Texture*, platform::Blend, const std::optional<Rect>&,
            std::span<const platform::Vertex>, std::span<const int>) override {}
  platform::Bitmap readPixels() override { return {}; }
  void present() override {}

  float windowDensity = 1;
  std::vector<glm::ivec2> made;
  int live = 0;
};

TEST(Picture, ItsTextureIsNoLargerThanDrawnAndGrowsWithTheWindow) {
  const test::TemporaryFolder folder;
  const auto file = folder.path() / "backdrop.png";
  ASSERT_TRUE(platform::writePng(platform::Bitmap::blank({960, 1280}), file));
  // Before the picture, whose texture counts itself out into it.
  TextureCounter gpu;
  Picture picture(file);
  PictureDecoder decoder;
  std::uint64_t frame = 0;
  // Each call counts as a new frame and does not wait for the decoding.
  const auto draw = [&] { return picture.texture({gpu, decoder, ++frame}); };

  // The file is 960 by 1280, so this density asks for 720 by 960, the first size recorded.
  gpu.windowDensity = 0.75f;
  EXPECT_EQ(draw(), nullptr) << "decoded beside the first frame";
  const platform::Texture* small = draw();
  EXPECT_NE(small, nullptr);
  gpu.windowDensity = 0.5f;
  EXPECT_EQ(draw(), small) << "a smaller window keeps it";

  // Half as large again would be 1440 by 1920, but the texture stops at the file's own size. The
  // picture's `size()` stays that of the file throughout.
  gpu.windowDensity = 1.5f;
  EXPECT_EQ(draw(), small) << "it shows while the larger one is decoded";
  EXPECT_NE(draw(), small);
  EXPECT_EQ(picture.size(), Vec2(960, 1280));
  EXPECT_EQ(gpu.made, (std::vector<glm::ivec2>{{720, 960}, {960, 1280}})) << "never larger than the file";
}

TEST(Picture, ATextureThatNoFrameAskedForIsGivenBackAndMadeAgainWhenAskedFor) {
  const test::TemporaryFolder folder;
  const auto file = folder.path() / "page.png";
  ASSERT_TRUE(platform::writePng(platform::Bitmap::blank({64, 32}), file));
  TextureCounter gpu;
  const auto page = std::make_shared<Picture>(file);
  // A view of part of the page: it makes no texture of its own, which is why one is alive after it
  // is drawn and two have been made by the end.
  Picture packed(page, {"Ui/a", "Atlas/1", {16, 0}, {16, 16}});
  PictureDecoder decoder;
  // Drawings that wait for their pictures.
  const auto draw = [&](Picture& picture, std::uint64_t frame) {
    return picture.texture({gpu, decoder, frame, true});
  };

  const platform::Texture* first = draw(packed, 1);
  ASSERT_NE(first, nullptr);
  // Copied now, because `first` is not to be used once the page's texture is dropped.
  const Rect uv = first->placement().uv;
  // The frame given is still kept: a texture last asked for in frame 1 stays for 1 and goes for 2.
  page->dropTextureUnusedSince(1);
  EXPECT_EQ(gpu.live, 1) << "a frame asked for it through the packed picture";
  page->dropTextureUnusedSince(2);
  EXPECT_EQ(gpu.live, 0);

  const platform::Texture* again = draw(packed, 3);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->placement().page, draw(*page, 3)) << "on the page's new texture";
  EXPECT_EQ(again->placement().uv, uv);
  EXPECT_EQ(gpu.made.size(), 2u);
}

}  // namespace
}  // namespace engine
