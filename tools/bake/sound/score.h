#pragma once

#include <string_view>
#include <vector>

namespace bake {

/// One note. Times count steps of the line it was read from.
struct Note {
  int start = 0;
  int length = 1;
  int pitch = 0;  ///< In semitones; 69 is A4.

  bool operator==(const Note&) const = default;
};

/// The notes of one instrument, and how many steps they span with their rests.
struct Line {
  std::vector<Note> notes;
  int steps = 0;
};

/// Reads "C5 - F#5 . | Bb4+D5": a word is one step; "-" holds, "." rests, "+" joins and "|" is for the eye.
/// Throws std::runtime_error on anything else.
Line readMelody(std::string_view text);

/// Plays `pattern` once for each chord of "C Am F G7", with roots in `octave`. The pattern is written as a
/// melody is, with the chord's tones for notes: 1 is the root, and numbers past the last tone go an octave
/// up.
Line readAccompaniment(std::string_view chords, std::string_view pattern, int octave);

}  // namespace bake
