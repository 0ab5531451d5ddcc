/*
 * Cuts and rewrites text in single left-to-right passes; the pieces of a split point into the
 * caller's text, which must outlive them.
 */
#include "engine/strings.h"

namespace engine {

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (auto start = text.find_first_not_of(separators); start != text.npos;) {
    // For a last piece `end` is npos: substr clamps the length, and the next search finds nothing,
    // which ends the loop.
    const auto end = text.find_first_of(separators, start);
    pieces.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::string replaceAll(std::string_view text, std::string_view mark, std::string_view replacement) {
  std::string result;
  for (auto at = text.find(mark); at != text.npos; at = text.find(mark)) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + mark.size());
  }
  return result.append(text);
}

}  // namespace engine
