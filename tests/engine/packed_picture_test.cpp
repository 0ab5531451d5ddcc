/*
 * Checks that a picture cut from a shared page behaves like one in a file of its own. The helpers
 * make a test picture, lay it on a page and write the index that says where it lies. The tests
 * then compare rendered pixels, look at which file answers to a name, and record the draw calls
 * that reach the graphics interface. Files must be written before `start`, or before a `Picture`
 * is made from them.
 */
#include <glm/common.hpp>

#include "engine/render/painter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using PackedPicture = test::EngineTest;

// On the page the picture covers x from 9 to 20 and y from 6 to 15. With its repeated edges it
// reaches from 7 to 22 and from 4 to 17, which still fits in 30 by 20.
constexpr glm::ivec2 kSize{12, 10}, kPage{30, 20}, kAt{9, 6};
constexpr int kExtrusion = 2;

/// A picture whose every pixel differs, with a see-through corner.
platform::Bitmap pattern() {
  platform::Bitmap bitmap = platform::Bitmap::blank(kSize);
  for (int i = 0; i < kSize.x * kSize.y; ++i) {
    const int x = i % kSize.x, y = i / kSize.x;
    // The factors keep each value within a byte for this size: at most 20 * 11 = 220, 25 * 9 =
    // 225, and at least 255 - 10 * 20 = 55. A larger picture would wrap round.
    bitmap.pixels[4 * i] = static_cast<std::uint8_t>(20 * x);
    bitmap.pixels[4 * i + 1] = static_cast<std::uint8_t>(25 * y);
    bitmap.pixels[4 * i + 2] = static_cast<std::uint8_t>(255 - 10 * (x + y));
    bitmap.pixels[4 * i + 3] = x + y < 4 ? 90 : 255;
  }
  return bitmap;
}

/// `picture` on a page of bright green, its edges repeated outwards as the bake does.
platform::Bitmap pageOf(const platform::Bitmap& picture) {
  platform::Bitmap page = platform::Bitmap::blank(kPage);
  for (int y = 0; y < kPage.y; ++y) {
    for (int x = 0; x < kPage.x; ++x) {
      // Finds the nearest pixel of the picture. Page pixel (7, 6) is two to the left of the
      // picture and repeats its pixel (0, 0); (6, 6) is three away and stays green. Sampling that
      // strays beyond the repeated edge thus brings in green and shows in the comparison.
      const int fromX = std::clamp(x - kAt.x, 0, kSize.x - 1), fromY = std::clamp(y - kAt.y, 0, kSize.y - 1);
      const bool near =
          std::abs(x - kAt.x - fromX) <= kExtrusion && std::abs(y - kAt.y - fromY) <= kExtrusion;
      const std::uint8_t green[4]{0, 255, 0, 255};
      const std::uint8_t* pixel = near ? &picture.pixels[4 * (fromY * kSize.x + fromX)] : green;
      std::copy_n(pixel, 4, &page.pixels[4 * (y * kPage.x + x)]);
    }
  }
  return page;
}

// Takes a path without its ending and makes the folders on the way. It returns nothing because a
// failed ASSERT leaves the function with a bare return.
void writePicture(const test::TemporaryFolder& tree, const platform::Bitmap& bitmap,
                  const std::string& path) {
  std::filesystem::create_directories((tree.path() / path).parent_path());
  ASSERT_TRUE(platform::writePng(bitmap, tree.path() / (path + ".png")));
}

void writeIndex(const test::TemporaryFolder& tree, std::string_view entries) {
  // Doubled braces stand for single ones in a format string, so the entries come out wrapped in
  // one pair.
  tree.write("Atlas/index.json", fmt::format("{{{}}}", entries));
}

// Filled with the name, then the left and top of the region, then its width and height. The page
// is the same for every entry made from it.
constexpr auto kEntry = R"("{}": {{"page": "Atlas/Ui/1", "at": [{}, {}], "size": [{}, {}]}})";

TEST_F(PackedPicture, DrawsTheSamePixelsAsItsLooseFileInEveryWayOfDrawing) {
  constexpr auto kScene = R"(<Camera pos="0,6.4"/><Sprite sprite="Ui/p" pos="-3,8" scale="30"/>
    <Canvas>
      <Image sprite="Ui/p" pos="-200,400" size="300,250"/>
      <Image sprite="Ui/p" pos="150,400" size="7,5"/>
      <Image sprite="Ui/p" pos="-200,100" size="300,200" slice="4,3"/>
      <Image sprite="Ui/p" pos="200,100" size="200,300" fit="cover"/>
      <Image sprite="Ui/p" pos="-200,-200" size="200,300" fit="contain"/>
      <Image sprite="Ui/p" pos="200,-200" size="240,240" fill="radial" amount=".6"/>
      <Image sprite="Ui/p" pos="0,-500" size="600,120" fill="horizontal" amount=".45" color="#ff8080c0"/>
    </Canvas>)";
  // Starts the scene afresh for each kind of file, so that no picture from the earlier run is used
  // again. Drawing with `true` waits for the pictures to be decoded; without it the first drawing
  // could lack them.
  const auto drawn = [&] {
    start(kScene);
    world().draw(true);
    return world().host().gpu.readPixels();
  };
  writePicture(resources, pattern(), "Ui/p");
  const platform::Bitmap loose = drawn();

  // The loose file has to go, since it would win over the packed picture and the test would
  // compare it with itself.
  std::filesystem::remove(resources.path() / "Ui/p.png");
  writePicture(resources, pageOf(pattern()), "Atlas/Ui/1");
  writeIndex(resources, fmt::format(kEntry, "Ui/p", kAt.x, kAt.y, kSize.x, kSize.y));
  const platform::Bitmap packed = drawn();

  ASSERT_EQ(packed.size, loose.size);
  int worst = 0, inked = 0;
  for (std::size_t i = 0; i < loose.pixels.size(); ++i) {
    // Bytes are widened to int before the subtraction, so a difference below zero does not wrap.
    worst = std::max(worst, std::abs(loose.pixels[i] - packed.pixels[i]));
    // Counts colour values other than zero and leaves out alpha, the fourth of each group. Without
    // this count two black screens would pass as equal.
    inked += i % 4 != 3 && loose.pixels[i] != 0;
  }
  EXPECT_LE(worst, 1);
  EXPECT_GT(inked, 200'000) << "the pictures were drawn";
}

TEST_F(PackedPicture, AnOwnersLooseFileWinsAndEveryPackedOneIsListed) {
  writePicture(resources, pageOf(pattern()), "Atlas/Ui/1");
  // The index holds "Ui/B" while the loose file is "Ui/b", and the scene asks for "ui/A", so names
  // have to match whatever their case. The third entry points to a page that does not exist and
  // must stay out of the list.
  writeIndex(resources, fmt::format("{},\n{},\n{}", fmt::format(kEntry, "Ui/a", kAt.x, kAt.y, 4, 4),
                                    fmt::format(kEntry, "Ui/B", kAt.x + 4, kAt.y, 8, 10),
                                    R"("Ui/lost": {"page": "Atlas/Gone/1", "at": [0, 0], "size": [1, 1]})"));
  writePicture(resources, {{1, 1}, {255, 255, 255, 255}}, "Ui/b");
  start(
      R"(<Canvas><Image name="a" sprite="ui/A" size="100"/><Image name="b" sprite="Ui/b" size="100" pos="0,200"/>
           </Canvas>)");

  const Resources& tree = world().resources();
  EXPECT_EQ(tree.list("Ui/", ResourceKind::kPicture), (std::vector<std::string>{"Ui/a", "Ui/b"}));
  // For a packed picture the file found is that of its page; the region tells which part is meant.
  // The loose one has no region.
  EXPECT_EQ(tree.find("ui/a", ResourceKind::kPicture), resources.path() / "Atlas/Ui/1.png");
  EXPECT_FALSE(tree.region("Ui/b"));
  EXPECT_EQ(findObject("a")->get<Image>()->sprite->size(), Vec2(4, 4));
  EXPECT_EQ(findObject("a")->get<Image>()->sprite->name(), "a");
  EXPECT_EQ(findObject("b")->get<Image>()->sprite->size(), Vec2(1, 1));
  EXPECT_EQ(colorAt({360, 840}), kWhite);
}

TEST_F(PackedPicture, APageIsOneDrawForAllOfItsPictures) {
  // Stands in for the window and draws nothing: it keeps the texture and vertices of each draw
  // call for the test to read.
  struct Recording : platform::Gpu {
    struct Plain : platform::Texture {
      explicit Plain(glm::ivec2 size) : Texture(size) {}
      void write(const platform::Bitmap&, glm::ivec2) override {}
    };
    Vec2 screenSize() const override { return {100, 100}; }
    float density() const override { return 1; }
    std::unique_ptr<platform::Texture> createTexture(glm::ivec2 size) override {
      return std::make_unique<Plain>(size);
    }
    bool beginFrame() override { return false; }
    void beginArea(const Rect&, Color) override {}
    void draw(const platform::Texture* texture, Blend, const std::optional<Rect>&,
              std::span<const platform::Vertex> vertices, std::span<const int>) override {
      // A span does not own its vertices, so they are copied to outlast the call.
      draws.emplace_back(texture, std::vector(vertices.begin(), vertices.end()));
    }
    platform::Bitmap readPixels() override { return {}; }
    void present() override {}

    std::vector<std::pair<const platform::Texture*, std::vector<platform::Vertex>>> draws;
  } gpu;
  writePicture(resources, pageOf(pattern()), "page");
  writePicture(resources, pattern(), "loose");
  const auto page = std::make_shared<Picture>(resources.path() / "page.png");
  const Sprite sprites[]{
      // The regions touch at one corner: the first ends at (15, 11), and the second starts at (15,
      // 12) and ends at (21, 16), the far corner of the whole picture.
      std::make_shared<Picture>(page, Resources::Region{"a", "page", Vec2(kAt), {6, 5}}),
      std::make_shared<Picture>(page, Resources::Region{"b", "page", Vec2(kAt) + 6.f, {6, 4}}),
      std::make_shared<Picture>(resources.path() / "loose.png")};
  PictureDecoder decoder;
  Painter painter(gpu, decoder);
  painter.beginFrame(1, true);
  for (const Sprite& sprite : sprites) painter.picture(sprite, {{10, 10}, {20, 30}}, kWhite);
  const PixelRect screen{{0, 0}, {100, 100}};
  painter.recorded().replay(gpu, {&screen, 1});

  // Three pictures make two draws: one for both regions of the page, one for the loose file.
  ASSERT_EQ(gpu.draws.size(), 2u);
  EXPECT_EQ(gpu.draws[0].first, page->texture({gpu, decoder}));
  // Starts inside out, with the least at 1 and the greatest at 0, so that the first vertex sets
  // both. The result should run from (9/30, 6/20) to (21/30, 16/20).
  Rect uvs{Vec2{1}, Vec2{0}};
  for (const platform::Vertex& vertex : gpu.draws[0].second)
    uvs = {glm::min(uvs.min, vertex.uv), glm::max(uvs.max, vertex.uv)};
  EXPECT_EQ(uvs, (Rect{Vec2(kAt) / Vec2(kPage), Vec2(kAt + kSize) / Vec2(kPage)}))
      << "the two regions, no more";
}

}  // namespace
}  // namespace engine
