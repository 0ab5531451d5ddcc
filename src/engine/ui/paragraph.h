#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.h"

namespace engine {

/// A measured text that knows where its lines may break. All lengths are in font sizes.
class Paragraph {
 public:
  struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0;  ///< Without the blanks at its end.
  };

  Paragraph(std::string_view text, platform::Weight weight, platform::Fonts& fonts);

  /// At least one. A word wider than `width` is cut.
  std::vector<Line> lines(float width) const;

  /// Line breaks and other characters that show nothing are blanks here.
  const std::u32string& characters() const { return characters_; }
  float widthOf(std::size_t begin, std::size_t end) const { return offsets_[end] - offsets_[begin]; }

 private:
  std::size_t endOfLine(std::size_t begin, float width) const;

  std::u32string characters_;
  std::vector<float> offsets_{0};  ///< Of each character and of the end, were all on one line.
  std::string breaks_;             ///< What may happen after each character.
};

}  // namespace engine
