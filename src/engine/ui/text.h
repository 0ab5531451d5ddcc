#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

class TextRaster;

/// UTF-8 text, wrapped by the Japanese line-break rules. It is laid out again only when something changes.
class Text : public Graphic {
 public:
  enum class Align { kLeft, kCenter, kRight };
  enum class VerticalAlign { kTop, kMiddle, kBottom };

  Text();
  ~Text() override;

  float fontSize = 28;
  /// A text too big for its rectangle shrinks, as far as this, and is then cut short.
  float minFontSize = 20;
  bool bold = false;
  bool wrap = true;
  bool ellipsis = true;  ///< Whether what does not fit at the smallest size is cut short with one.
  Align align = Align::kCenter;
  VerticalAlign valign = VerticalAlign::kMiddle;
  float lineSpacing = 1.35f;  ///< In font sizes.
  float outline = 0;
  Color outlineColor = kBlack;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  void setNumber(int number) { setText(std::to_string(number)); }
  /// Whether even the smallest size cannot hold it whole, so that it is cut short with an ellipsis.
  bool overflows();
  /// Whether the fonts have every character of it, so that no replacement mark is drawn.
  bool hasAllGlyphs() const;
  /// The lines as they are drawn.
  std::vector<std::string> lines();
  /// The stretch of the first line between two characters, in the object's units.
  Rect span(std::size_t begin, std::size_t end);

  void draw(Painter& painter, const Rect& rect) override;
  Vec2 preferredSize() override;

 private:
  struct Layout;

  const Layout& layoutIn(Vec2 box);
  Vec2 lineStart(const Layout& layout, std::size_t line, const Rect& rect) const;
  void drawGlyphs(Painter& painter, const Layout& layout, const Rect& rect, const TextRaster& raster,
                  float stroke, Color ink) const;

  std::string text_;
  std::unique_ptr<Layout> layout_;
  float lastDrawnScale_ = 0;
};

}  // namespace engine
