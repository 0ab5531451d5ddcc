#pragma once

#include <memory>

#include "platform/gpu.h"

namespace platform {

enum class Weight { kRegular, kBold };

struct GlyphStyle {
  Weight weight = Weight::kRegular;
  int pixels = 0;   ///< The font size.
  int outline = 0;  ///< When above 0, a stroke that reaches this many pixels beyond the glyph's edge.
};

/// A white shape in an atlas texture.
struct Glyph {
  const Texture* texture = nullptr;  ///< Null for a blank.
  Rect uv;
  Rect area;  ///< Pixels from the pen on the baseline, y up.
};

/// The game's typeface, backed by a larger one for the characters it lacks. A font file is opened when it is
/// first needed, and a glyph is rasterised once for each style. What neither has is a replacement mark.
class Fonts {
 public:
  explicit Fonts(Gpu& gpu);
  ~Fonts();

  bool hasGlyph(char32_t character);
  /// In font sizes.
  float advance(char32_t character, Weight weight);
  Glyph glyph(char32_t character, GlyphStyle style);

  /// Whether the atlas has outgrown its budget, or a page that one larger page would take the place of.
  /// `clear` empties it, and ends every `Glyph` given out.
  bool crowded() const;
  void clear();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
