/*
 * Lays text out in a box, answers questions about the result and draws it glyph by glyph. The
 * layout is made on demand by layoutIn() and kept until the text, the box or a setting it depends
 * on changes, so measuring and drawing in the same box share it. Paragraph works in font sizes,
 * and the code here multiplies by the chosen font size to get the object's units.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

#include "engine/scene/component_type.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/paragraph.h"
#include "engine/ui/text_raster.h"
#include "engine/utf8.h"

namespace engine {
namespace {

/// From the top of a line's square of one font size down to the baseline.
constexpr float kAscent = 0.88f;
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr float kFitTolerance = 0.5f;
constexpr std::u32string_view kEllipsis = U"…";

platform::Fonts& fonts() { return world().host().fonts; }

/// All that a layout depends on, besides the characters.
struct Constraints {
  Vec2 box;
  float fontSize, minFontSize, lineSpacing;
  platform::Weight weight;
  bool wrap;
  bool ellipsis;

  // Decides whether a kept layout is still good, so a new setting that affects layout has to be a
  // member here.
  bool operator==(const Constraints&) const = default;
};

/// A side without a length sets no limit.
Constraints constraintsOf(const Text& text, Vec2 box) {
  return {{box.x > 0 ? box.x : kUnbounded, box.y > 0 ? box.y : kUnbounded},
          std::max(text.fontSize, 1.f),
          std::max(text.minFontSize, 1.f),
          text.lineSpacing,
          text.bold ? platform::Weight::kBold : platform::Weight::kRegular,
          text.wrap,
          text.ellipsis};
}

/// How much of the spare room lies before the text: none, half or all.
template <class Alignment>
float shareBefore(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

}  // namespace

// A finished layout for one set of constraints. It first shrinks the font by a unit at a time down
// to the minimum, and only if that is not enough cuts the text.
struct Text::Layout {
  Layout(std::string_view text, const Constraints& constraints)
      : constraints(constraints), paragraph(text, constraints.weight, fonts()) {
    breakAt(constraints.fontSize);
    while (overflows() && fontSize > constraints.minFontSize)
      breakAt(std::max(fontSize - 1, constraints.minFontSize));
    // The original text is passed on, since the paragraph's own characters have blanks in place of
    // line feeds and would lose the forced breaks.
    if (overflows() && constraints.ellipsis) shorten(decodeUtf8(text));
  }

  /// Keeps the longest start of the text that fits with an ellipsis after it.
  void shorten(const std::u32string& whole) {
    const auto keep = [&](std::size_t count) {
      std::u32string start = whole.substr(0, count);
      while (!start.empty() && endsBadly(start.back())) start.pop_back();
      paragraph = Paragraph(encodeUtf8(start.append(kEllipsis)), constraints.weight, fonts());
      breakAt(fontSize);
      return !overflows();
    };
    // Halves the gap between a count taken to fit and one known to spill. If 6 of 10 characters
    // fit, it tries 5, 7 and 6, and ends with 6 and 7.
    std::size_t fits = 0, spills = whole.size();
    while (spills - fits > 1) {
      const std::size_t middle = (fits + spills) / 2;
      (keep(middle) ? fits : spills) = middle;
    }
    // The last count tried may have been too long, so the best one is laid out again. At 0 only
    // the ellipsis is left, whether it fits or not.
    keep(fits);
    shortened = true;
  }

  /// Blanks and stops before an ellipsis read as a gap or as a number that ends there.
  static bool endsBadly(char32_t character) {
    return std::u32string_view(U" \n\r\t\u3000.,、。").find(character) != std::u32string_view::npos;
  }

  void breakAt(float newFontSize) {
    fontSize = newFontSize;
    lines = paragraph.lines(constraints.wrap ? constraints.box.x / fontSize : kUnbounded);
    const float widest = std::ranges::max(lines, {}, &Paragraph::Line::width).width;
    // The first line takes one font size and each further one a line spacing: 3 lines at 1.2 and a
    // font size of 20 are (1 + 2.4) * 20 = 68 high.
    size = Vec2{widest, 1 + static_cast<float>(lines.size() - 1) * constraints.lineSpacing} * fontSize;
  }

  bool overflows() const {
    return size.x > constraints.box.x + kFitTolerance || size.y > constraints.box.y + kFitTolerance;
  }

  Constraints constraints;
  Paragraph paragraph;
  std::vector<Paragraph::Line> lines;
  // The size in use, which may be smaller than the one in the constraints.
  float fontSize = 0;
  Vec2 size{0};
  bool shortened = false;
};

COMPONENT(Text) {
  property("text", &Self::setText);
  FIELD(color);
  FIELD(fontSize);
  FIELD(minFontSize);
  FIELD(bold);
  FIELD(wrap);
  FIELD(ellipsis);
  choice("align", &Self::align, {"left", "center", "right"});
  choice("valign", &Self::valign, {"top", "middle", "bottom"});
  FIELD(lineSpacing);
  FIELD(outline);
  FIELD(outlineColor);
  field("taps", &Self::takesTaps);
}

Text::Text() { takesTaps = false; }
// Defined here because destroying the kept layout needs the complete type.
Text::~Text() = default;

void Text::setText(std::string text) {
  // An unchanged text keeps its layout and asks for no new pass, so setting it repeatedly costs
  // little.
  if (text == text_) return;
  text_ = std::move(text);
  layout_.reset();
  object().invalidateLayout();
}

bool Text::overflows() {
  if (text_.empty()) return false;
  const Layout& layout = layoutIn(object().rect().size());
  // A shortened text fits its box, so the flag is what tells that some of it is not shown.
  return layout.shortened || layout.overflows();
}

bool Text::hasAllGlyphs() const {
  return std::ranges::all_of(
      Paragraph(text_, platform::Weight::kRegular, fonts()).characters(),
      [](char32_t character) { return character != kReplacementCharacter && fonts().hasGlyph(character); });
}

std::vector<std::string> Text::lines() {
  const Layout& layout = layoutIn(object().rect().size());
  std::vector<std::string> texts;
  for (const Paragraph::Line& line : layout.lines) {
    std::string text = encodeUtf8(layout.paragraph.characters().substr(line.begin, line.end - line.begin));
    // For a line of blanks alone the search gives npos, which plus 1 is 0, so the whole line is
    // erased.
    texts.push_back(text.erase(text.find_last_not_of(' ') + 1));
  }
  return texts;
}

// Covers the first line only, with indices past its end held there. The height is one font size,
// from 0.12 below the baseline to 0.88 above it.
Rect Text::span(std::size_t begin, std::size_t end) {
  const Rect rect = object().rect();
  const Layout& layout = layoutIn(rect.size());
  const Vec2 start = lineStart(layout, 0, rect);
  const auto offset = [&](std::size_t index) {
    return layout.paragraph.widthOf(0, std::min(index, layout.lines[0].end));
  };
  return {start + Vec2{offset(begin), kAscent - 1} * layout.fontSize,
          start + Vec2{offset(end), kAscent} * layout.fontSize};
}

Vec2 Text::preferredSize() {
  const auto* fitter = object().find<SizeFitter>();
  const float width = fitter && fitter->fitWidth ? kUnbounded : object().rect().size().x;
  // Asks for the room the text needs at its full font size, so shrinking and the ellipsis are
  // switched off. This layout is temporary and leaves the kept one alone.
  Constraints unshrunk = constraintsOf(*this, {width, kUnbounded});
  unshrunk.minFontSize = unshrunk.fontSize;
  unshrunk.ellipsis = false;
  return glm::ceil(Layout(text_, unshrunk).size);
}

// The reference holds only until the text changes or a call with other constraints replaces the
// layout.
const Text::Layout& Text::layoutIn(Vec2 box) {
  const Constraints constraints = constraintsOf(*this, box);
  if (!layout_ || layout_->constraints != constraints) layout_ = std::make_unique<Layout>(text_, constraints);
  return *layout_;
}

Vec2 Text::lineStart(const Layout& layout, std::size_t line, const Rect& rect) const {
  // The spare width is the line's own, so each line is aligned by itself, while the spare height
  // is that of the whole block.
  const Vec2 spare = rect.size() - Vec2{layout.lines[line].width * layout.fontSize, layout.size.y};
  const float top = rect.max.y - spare.y * shareBefore(valign);
  return {rect.min.x + spare.x * shareBefore(align),
          top - (kAscent + static_cast<float>(line) * lineSpacing) * layout.fontSize};
}

void Text::draw(Painter& painter, const Rect& rect) {
  const float density = painter.gpu().density();
  const float scale = TextRaster::scaleOf(painter.state.toScreen, density);
  // Written this way round, the test also stops a scale that is NaN.
  if (text_.empty() || !(scale > 0) || color.a * painter.state.tint.a <= 0) return;

  const float previousScale = std::exchange(lastDrawnScale_, scale);
  const Layout& layout = layoutIn(rect.size());
  const TextRaster raster(painter.state.toScreen, density, layout.fontSize,
                          previousScale == 0 || previousScale == scale);
  // The outline is drawn first so that the fill covers its inner part, and takes on the text's
  // alpha so that both fade together.
  if (outline > 0)
    drawGlyphs(painter, layout, rect, raster, outline, outlineColor * Color{1, 1, 1, saturate(color.a)});
  drawGlyphs(painter, layout, rect, raster, 0, color);
}

void Text::drawGlyphs(Painter& painter, const Layout& layout, const Rect& rect, const TextRaster& raster,
                      float stroke, Color ink) const {
  const platform::GlyphStyle style{layout.constraints.weight, raster.pixels(), raster.toPixels(stroke)};
  platform::Fonts& typeface = fonts();
  for (std::size_t row = 0; row < layout.lines.size(); ++row) {
    const Paragraph::Line& line = layout.lines[row];
    const Vec2 start = lineStart(layout, row, rect);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const platform::Glyph glyph = typeface.glyph(layout.paragraph.characters()[i], style);
      if (!glyph.texture) continue;
      // The pen comes from the measured offsets, not from a running sum, so a skipped glyph still
      // leaves its room.
      const Vec2 pen{start.x + layout.paragraph.widthOf(line.begin, i) * layout.fontSize, start.y};
      painter.quad(glyph.texture, raster.place(glyph.area, pen), glyph.uv, ink);
    }
  }
}

}  // namespace engine
