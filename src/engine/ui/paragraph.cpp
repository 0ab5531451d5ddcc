/*
 * Decodes a text, finds its possible line breaks and measures each character once, so that it can
 * be cut to several widths without asking the fonts again. Characters and breaks share one index,
 * and the offsets have an extra entry for the end, so the width of a span is one subtraction.
 */
#include "engine/ui/paragraph.h"

#include <linebreak.h>

#include "engine/utf8.h"

namespace engine {
namespace {

/// Keeps rounding from pushing the last character of a line that fits exactly onto the next.
constexpr float kSlack = 0.001f;
/// The library's rules are the lenient ones, which let these begin a line.
constexpr std::u32string_view kNeverFirst = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー～";

/// Controls, zero-width spaces and joiners, variation selectors and the byte order mark.
bool takesNoRoom(char32_t c) {
  return (c < U' ' && c != U'\t') || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

std::string breakChances(const std::u32string& characters) {
  [[maybe_unused]] static const bool kReady = (init_linebreak(), true);
  const std::vector<utf32_t> units(characters.begin(), characters.end());
  std::string breaks(units.size(), LINEBREAK_NOBREAK);
  if (!units.empty()) set_linebreaks_utf32(units.data(), units.size(), "ja", breaks.data());
  // Only optional breaks before these characters are withdrawn; a forced one stays.
  for (std::size_t i = 1; i < characters.size(); ++i) {
    const bool clings = kNeverFirst.find(characters[i]) != std::u32string_view::npos;
    if (clings && breaks[i - 1] == LINEBREAK_ALLOWBREAK) breaks[i - 1] = LINEBREAK_NOBREAK;
  }
  return breaks;
}

}  // namespace

// The breaks are found before the body turns line feeds into blanks, or the forced ones would be
// lost.
Paragraph::Paragraph(std::string_view text, platform::Weight weight, platform::Fonts& fonts)
    : characters_(decodeUtf8(text)), breaks_(breakChances(characters_)) {
  for (char32_t& character : characters_) {
    const bool invisible = takesNoRoom(character);
    if (invisible || character == U'\t') character = U' ';
    offsets_.push_back(offsets_.back() + (invisible ? 0 : fonts.advance(character, weight)));
  }
}

std::size_t Paragraph::endOfLine(std::size_t begin, float width) const {
  std::size_t lastChance = begin;
  for (std::size_t i = begin; i < characters_.size(); ++i) {
    // Blanks may hang over the edge. The first character is taken even if it is too wide, so that
    // each line moves forward and lines() ends.
    if (i > begin && characters_[i] != U' ' && widthOf(begin, i + 1) > width + kSlack) {
      return lastChance > begin ? lastChance : i;
    }
    if (breaks_[i] == LINEBREAK_MUSTBREAK) return i + 1;
    if (breaks_[i] == LINEBREAK_ALLOWBREAK) lastChance = i + 1;
  }
  return characters_.size();
}

std::vector<Paragraph::Line> Paragraph::lines(float width) const {
  std::vector<Line> lines;
  std::size_t begin = 0;
  // The body runs once even for an empty text, which gives the one line that callers rely on.
  do {
    const std::size_t end = endOfLine(begin, width);
    std::size_t inkEnd = end;
    while (inkEnd > begin && characters_[inkEnd - 1] == U' ') --inkEnd;
    lines.push_back({begin, end, widthOf(begin, inkEnd)});
    begin = end;
  } while (begin < characters_.size());
  return lines;
}

}  // namespace engine
