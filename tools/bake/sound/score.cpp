/*
 * Reads the text notation for melodies and chord patterns into timed notes. Both readers share one
 * loop that handles steps, holds, rests and joined notes, and differ only in the function that
 * turns a word into a pitch. Anything that function cannot read is refused with an exception.
 */
#include "bake/sound/score.h"

#include <fmt/format.h>

#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace bake {
namespace {

constexpr int kOctave = 12;

// Semitones above C within one octave.
const std::map<char, int> kLetters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};

const std::map<std::string_view, std::vector<int>> kChordTones = {
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},    {"dim", {0, 3, 6}},
    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"M7", {0, 4, 7, 11}},
};

std::vector<std::string> words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<std::string> all{std::istream_iterator<std::string>(stream), {}};
  // Only a bar that stands alone is dropped; one attached to a note is refused later.
  std::erase(all, "|");
  return all;
}

[[noreturn]] void refuse(std::string_view word) {
  throw std::runtime_error(fmt::format("\"{}\" is no note or chord", word));
}

/// Splits "F#m" or "Bb4" into the semitones above C and what follows the name.
std::pair<int, std::string_view> splitName(std::string_view word) {
  if (word.empty() || !kLetters.contains(word[0])) refuse(word);
  const std::string_view rest = word.substr(1);
  // One comparison is 1 at most, so this is 1, -1 or 0. "Bb4" gives 11 - 1 = 10 and leaves "4".
  const int accidental = rest.starts_with('#') - rest.starts_with('b');
  return {kLetters.at(word[0]) + accidental, rest.substr(accidental != 0)};
}

// Accepts exactly one digit from 1 to 9; `word` is there for the error alone.
int digit(std::string_view text, std::string_view word) {
  if (text.size() != 1 || text[0] < '1' || text[0] > '9') refuse(word);
  return text[0] - '0';
}

// A4 gives (4 + 1) * 12 + 9 = 69.
int pitchIn(int octave, int semitones) { return (octave + 1) * kOctave + semitones; }

void append(Line& line, std::string_view text, const std::function<int(std::string_view)>& pitchOf) {
  for (const std::string& word : words(text)) {
    if (word == "-") {
      // Lengthens just the notes that end at this step, including all notes of a chord. After a
      // rest nothing ends here, so a hold adds only silence.
      for (Note& note : line.notes) note.length += note.start + note.length == line.steps;
    } else if (word != ".") {
      // The added "+" makes a trailing one count: "C4+" yields "C4" and an empty name, which is
      // refused.
      std::istringstream chord(word + '+');
      for (std::string name; std::getline(chord, name, '+');) {
        line.notes.push_back({.start = line.steps, .pitch = pitchOf(name)});
      }
    }
    ++line.steps;
  }
}

}  // namespace

Line readMelody(std::string_view text) {
  Line line;
  append(line, text, [](std::string_view word) {
    const auto [semitones, octave] = splitName(word);
    return pitchIn(digit(octave, word), semitones);
  });
  return line;
}

Line readAccompaniment(std::string_view chords, std::string_view pattern, int octave) {
  Line line;
  for (const std::string& chord : words(chords)) {
    const auto name = splitName(chord);
    if (!kChordTones.contains(name.second)) refuse(chord);
    const std::vector<int>& tones = kChordTones.at(name.second);
    // All chords append to one line, so a pattern that opens with "-" holds the last notes of the
    // chord before.
    append(line, pattern, [&](std::string_view word) {
      // Over C in octave 4, "4" gives 3 / 3 = 1 octave up and tone 0, so pitch 72.
      const auto [octavesUp, tone] = std::div(digit(word, word) - 1, static_cast<int>(tones.size()));
      return pitchIn(octave + octavesUp, name.first + tones[tone]);
    });
  }
  return line;
}

}  // namespace bake
