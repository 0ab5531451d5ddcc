#pragma once

#include <filesystem>
#include <vector>

#include "bake/sound/score.h"

namespace bake {

/// A sum of sine waves and filtered noise under one envelope. Times are in seconds.
struct Instrument {
  struct Partial {
    float ratio = 1;  ///< To the note's frequency.
    float level = 1;
  };

  std::vector<Partial> partials;
  float noise = 0;  ///< The level of noise, which is the brighter the higher the note.
  float attack = 0.005f;
  float decay = 1;  ///< The time in which the note falls to about a third; higher partials fall sooner.
  float release = 0.1f;
  float slide = 0;    ///< Semitones a second.
  float vibrato = 0;  ///< Semitones either way.
};

/// A line as one instrument plays it.
struct Track {
  Instrument instrument;
  Line line;
  float gain = 1;
  float transpose = 0;
};

/// A tune or an effect.
struct Sound {
  std::vector<Track> tracks;
  float stepSeconds = 0.25f;
  bool loops = false;  ///< Shorter tracks repeat, and what rings past the end sounds at the start.
  float reverb = 0;
  float peak = 0.5f;  ///< The loudest sample.
};

constexpr int kSampleRate = 32000;

/// The mono samples of `sound`.
std::vector<float> synthesise(const Sound& sound);

/// Writes mono samples as Ogg Vorbis. Throws std::runtime_error when it cannot.
void writeOgg(const std::vector<float>& samples, const std::filesystem::path& file);

}  // namespace bake
