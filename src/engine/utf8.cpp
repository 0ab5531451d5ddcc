/*
 * Converts between UTF-8 bytes and code points, with one table of range starts serving both
 * directions. Decoding eats the view from the front, one character per call, so each call must
 * remove at least one byte or the loop would not end.
 */
#include "engine/utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr int kBitsPerTrailByte = 6;
constexpr unsigned kTrailMask = 0x3F;
constexpr unsigned kTrailMark = 0x80;
/// The first character that needs 0, 1, 2 and 3 trail bytes.
constexpr std::array<char32_t, 4> kFirstWithTrail{0, 0x80, 0x800, 0x10000};

int leadingOnes(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }

bool isScalarValue(char32_t character) {
  return character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF);
}

// The lead byte's leading ones give the sequence length. E3 81 82 has three: 0x3, then 0xC1, then
// 0x3042.
char32_t takeCharacter(std::string_view& text) {
  const char lead = text.front();
  text.remove_prefix(1);
  const int length = leadingOnes(lead);
  if (length == 0) return lead;
  // One leading one is a stray trail byte; more than four is no valid lead.
  if (length == 1 || length > 4) return kReplacementCharacter;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in `text`, since it may start the next character.
    if (text.empty() || leadingOnes(text.front()) != 1) return kReplacementCharacter;
    character = character << kBitsPerTrailByte | (text.front() & kTrailMask);
    text.remove_prefix(1);
  }
  // Overlong forms fail here: C0 80 decodes to 0, below the 0x80 that two bytes require.
  return character >= kFirstWithTrail[length - 1] && isScalarValue(character) ? character
                                                                              : kReplacementCharacter;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeCharacter(text);
  return characters;
}

std::string encodeUtf8(std::u32string_view text) {
  constexpr std::array<unsigned, 4> kLeadMarks{0x00, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  for (const char32_t character : text) {
    // Ends at 0 at the latest, as the table's first entry is 0.
    int trail = 3;
    while (character < kFirstWithTrail[trail]) --trail;
    bytes += static_cast<char>(kLeadMarks[trail] | character >> (kBitsPerTrailByte * trail));
    while (trail-- > 0)
      bytes += static_cast<char>(kTrailMark | (character >> (kBitsPerTrailByte * trail) & kTrailMask));
  }
  return bytes;
}

}  // namespace engine
