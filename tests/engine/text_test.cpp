/*
 * Checks text from its bytes to its pixels: UTF-8 decoding, line breaking, shrinking, alignment,
 * outlines and the choice of raster size. The tests of the Text component start a small canvas
 * through show() or start() and then change the live component. Where the look matters, inkOf()
 * draws a frame and measures the bright pixels.
 */
#include <glm/common.hpp>
#include <set>

#include "engine/ui/text_raster.h"
#include "engine/utf8.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class TextTest : public test::EngineTest {
 protected:
  Text& show(std::string_view attributes) {
    start(fmt::format(R"(<Canvas><Text name="text" {}/></Canvas>)", attributes));
    return driver.the<Text>();
  }

  /// The bounds, from the screen's centre, of the pixels whose channel is bright.
  Rect inkOf(int channel) {
    world().draw();
    const platform::Bitmap screen = world().host().gpu.readPixels();
    // Starts inside out, so the first bright pixel sets both corners. With no bright pixel the
    // size stays negative, and a check for a minimum width fails.
    Rect ink{Vec2{1e6f}, Vec2{-1e6f}};
    for (std::size_t i = channel; i < screen.pixels.size(); i += 4) {
      if (screen.pixels[i] < 128) continue;
      const int x = static_cast<int>(i / 4) % screen.size.x - screen.size.x / 2;
      // Row 0 is the top of the screen. This y is the pixel's upper edge, hence y - 1 for the
      // lower one.
      const int y = screen.size.y / 2 - static_cast<int>(i / 4) / screen.size.x;
      ink = {glm::min(ink.min, Vec2(x, y - 1)), glm::max(ink.max, Vec2(x + 1, y))};
    }
    return ink;
  }
};

TEST_F(TextTest, LinesBreakByTheJapaneseRules) {
  // At size 20 a line of 80 holds four full-width characters. A fifth that may not begin a line,
  // such as "。", pulls its predecessor down with it; a row of nothing but "ー" has no permitted
  // break and is cut at four.
  Text& text = show(R"(fontSize="20" size="80,500")");
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
      {"あいうえお", {"あいうえ", "お"}},
      {"あいうえ。お", {"あいう", "え。お"}},
      {"あいう「え」", {"あいう", "「え」"}},
      {"あいうきっと", {"あいう", "きっと"}},
      {"あいうカード", {"あいう", "カード"}},
      {"あ\r\n\nい", {"あ", "", "い"}},
      {"one word", {"one", "word"}},
      {"ーーーーーー", {"ーーーー", "ーー"}},
      {"", {""}},
  };
  for (const auto& [content, lines] : cases) {
    text.setText(content);
    EXPECT_EQ(text.lines(), lines);
  }
}

TEST_F(TextTest, ShrinksToFitButNoFurtherThanItsMinimum) {
  // Five characters need 200 at size 40 and exactly 100 at the minimum of 20. A sixth makes 120,
  // which fits again once the box is widened to 120.
  Text& text = show(R"(text="あいうえお" fontSize="40" minFontSize="20" size="100,40")");
  EXPECT_THAT(text.lines(), ElementsAre("あいうえお"));
  EXPECT_FALSE(text.overflows());

  text.setText("あいうえおか");
  EXPECT_TRUE(text.overflows());
  EXPECT_THAT(text.lines(), ElementsAre(AllOf(StartsWith("あいう"), EndsWith("…"))));
  EXPECT_LE(text.span(0, text.text().size()).max.x, 50) << "the ellipsis lies inside the box";
  text.object().setSize({120, 40});
  EXPECT_FALSE(text.overflows());
  EXPECT_THAT(text.lines(), ElementsAre("あいうえおか"));

  text.wrap = true;
  text.object().setSize({100, 50});
  text.setText("あいうえおかきくけこさしすせそ");
  EXPECT_THAT(text.lines(), ElementsAre("あいうえお", AllOf(StartsWith("かき"), EndsWith("…"))))
      << "the last line that fits ends it";
}

TEST_F(TextTest, AFitterFollowsTheText) {
  start(
      R"(<Canvas><Text text="あ" fontSize="20" lineSpacing="1.5" size="40,0"><SizeFitter fitHeight="true"/></Text></Canvas>)");
  Text& text = driver.the<Text>();
  text.setText("あいうえお");
  driver.frames(1);
  // Two characters to a line make three lines: 20 for the first and 20 * 1.5 = 30 for each further
  // one, 80 in all.
  EXPECT_EQ(text.object().size(), Vec2(40, 80));
}

TEST_F(TextTest, IsDrawnWhereItsAlignmentSaysWithItsOutlineEvenlyAround) {
  Text& text =
      show(R"(text="国" fontSize="100" size="400,400" color="#ff0000" outline="6" outlineColor="#00ff00")");
  // The fill is pure red and the outline pure green, so each channel measures one of them alone.
  const Rect fill = inkOf(0), stroke = inkOf(1);
  EXPECT_NEAR(fill.center().x, 0, 3);
  EXPECT_NEAR(fill.center().y, 0, 5);
  for (const Vec2 margin : {fill.min - stroke.min, stroke.max - fill.max}) {
    EXPECT_NEAR(margin.x, 6, 1);
    EXPECT_NEAR(margin.y, 6, 1);
  }

  text.align = Text::Align::kLeft;
  text.valign = Text::VerticalAlign::kTop;
  // The glyph's cell of 100 moves from the middle of the 400 box to its corner: 200 - 50 = 150
  // each way.
  EXPECT_EQ(inkOf(0).center() - fill.center(), Vec2(-150, 150));
}

TEST_F(TextTest, RareCharactersComeFromTheFallbackAndBrokenOnesAreMarked) {
  Text& text = show(R"(text="★龘한" size="400,100")");
  EXPECT_TRUE(text.hasAllGlyphs());
  for (const char* undrawable : {"\xE3\x81", "\U0010FFFD"}) {
    text.setText(undrawable);
    EXPECT_FALSE(text.hasAllGlyphs());
    // Something must still be drawn in place of the missing character, not a blank.
    EXPECT_GT(inkOf(0).size().x, 10);
  }
}

TEST(TextRaster, IsExactAtRestAndKeepsToFewSizesWhileScaling) {
  const auto pixelsAt = [](float scale, bool steady) {
    return TextRaster(Transform::of({}, 0, Vec2{scale}), 1.5f, 28, steady).pixels();
  };
  // 1 * 1.5 * 28 = 42: a steady text gets its exact size, while the 120 scales below have to share
  // at most 8.
  EXPECT_EQ(pixelsAt(1, true), 42);
  std::set<int> sizes;
  for (int percent = 1; percent <= 120; ++percent) sizes.insert(pixelsAt(percent / 100.f, false));
  EXPECT_LE(sizes.size(), 8);
}

TEST(Utf8, BrokenSequencesBecomeReplacementMarks) {
  EXPECT_EQ(decodeUtf8("aé語😀"), U"aé語😀");
  EXPECT_EQ(encodeUtf8(U"aé語😀"), "aé語😀");
  // A whole broken sequence gives one mark, not one for each byte, and the "z" shows that decoding
  // resumes right after it.
  for (const std::string broken :
       {"\x80", "\xE8\xAA", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_EQ(decodeUtf8(broken + "z"), U"\uFFFDz");
  }
}

}  // namespace
}  // namespace engine
