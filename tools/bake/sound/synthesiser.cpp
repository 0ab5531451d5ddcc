/*
 * Renders a parsed sound to mono samples and writes them as Ogg Vorbis. Every note is added into
 * one buffer, as a sum of sine partials and optional filtered noise under an envelope. Reverb then
 * runs over the whole mix, a loop's tail is folded back onto its start, and the level is set last,
 * since both earlier steps change it.
 */
#include "bake/sound/synthesiser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <sndfile.hh>
#include <span>
#include <stdexcept>

namespace bake {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kVibratoHertz = 5.5f;
constexpr float kTailSeconds = 2.5f;  // Room for the last notes and the reverb to ring out.
constexpr float kInaudible = 0.002f;
constexpr size_t kBlock = 32;  // Pitch and envelope are worked out once for this many samples.

size_t samplesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }
float secondsIn(size_t samples) { return static_cast<float>(samples) / kSampleRate; }

/// One note as it sounds over time.
struct Tone {
  const Instrument& instrument;
  // In semitones, with fractions allowed; `held` below is in seconds.
  float pitch;
  float held;
  float gain;

  /// The fundamental's angle from one sample to the next.
  float angle(float time) const {
    // Vibrato fades in over the first third of a second.
    const float wobble =
        instrument.vibrato * std::min(1.f, 3 * time) * std::sin(kTurn * kVibratoHertz * time);
    // Pitch 69 is 440 hertz and 12 semitones double it; `slide` adds semitones per second.
    return kTurn * 440 * std::exp2((pitch + instrument.slide * time + wobble - 69) / 12) / kSampleRate;
  }

  // Higher partials die away sooner: a ratio of 4 decays twice as fast as the fundamental.
  float level(float time, float ratio) const {
    // Stays at 1 while the note is held, then falls to 0 over the release. It is squared below, so
    // halfway through the level is 0.25.
    const float release = std::clamp(1 - (time - held) / instrument.release, 0.f, 1.f);
    return gain * std::min(1.f, time / instrument.attack) * release * release *
           std::exp(-time * std::sqrt(ratio) / instrument.decay);
  }
};

/// Adds a wave under the envelope of `tone`. `generatorFor(angle)` gives what makes the samples of one block.
void addWave(std::span<float> out, const Tone& tone, Instrument::Partial partial, auto generatorFor) {
  // Only whole blocks are written, so up to 31 samples at the end stay untouched.
  for (size_t at = 0; at + kBlock <= out.size(); at += kBlock) {
    const float from = partial.level * tone.level(secondsIn(at), partial.ratio);
    const float to = partial.level * tone.level(secondsIn(at + kBlock), partial.ratio);
    auto next = generatorFor(tone.angle(secondsIn(at)) * partial.ratio);
    // The level runs in a straight line to where the next block begins, which avoids clicks at the
    // seams.
    for (size_t i = 0; i < kBlock; ++i) out[at + i] += next() * (from + (to - from) * i / kBlock);
  }
}

void addTone(std::span<float> out, const Tone& tone) {
  // The extra block makes up for addWave skipping a short last one: 1000 samples become 1032, of
  // which 1024 are written.
  out = out.first(std::min(out.size(), samplesIn(tone.held + tone.instrument.release) + kBlock));
  for (const Instrument::Partial& partial : tone.instrument.partials) {
    // Kept outside the blocks so that the wave runs on without a jump. Once a factor of zero
    // silences it, it stays silent for the rest of the note.
    std::complex<float> phase = 1;
    addWave(out, tone, partial, [&](float angle) {
      // A wave above half the sample rate would fold back as a false note.
      const auto turn = angle < kTurn / 2 ? std::polar(1.f, angle) : 0.f;
      return [&phase, turn] { return (phase *= turn).imag(); };
    });
  }
  if (tone.instrument.noise == 0) return;
  // The default seed gives every note the same noise, so repeated bakes agree.
  std::minstd_rand random;
  std::uniform_real_distribution<float> white(-1, 1);
  float filtered = 0;
  addWave(out, tone, {.level = tone.instrument.noise}, [&](float angle) {
    // A simple low-pass filter that follows the pitch: higher notes let through brighter noise.
    return [&, cutoff = std::min(1.f, angle)] { return filtered += cutoff * (white(random) - filtered); };
  });
}

void addTrack(std::span<float> out, const Track& track, int firstStep, float stepSeconds) {
  for (const Note& note : track.line.notes) {
    // Clamped because subspan must not start past the end of the buffer.
    const size_t start = std::min(out.size(), samplesIn((firstStep + note.start) * stepSeconds));
    addTone(out.subspan(start),
            {track.instrument, note.pitch + track.transpose, note.length * stepSeconds, track.gain});
  }
}

/// A small hall: damped echoes whose delays share no factor.
void addReverb(std::vector<float>& samples, float amount) {
  constexpr float kFeedback = 0.72f;
  constexpr float kDamping = 0.45f;
  constexpr size_t kDelays[] = {1433, 1789, 2129, 2617, 3163, 3727};
  // Each delay line is fed from the dry sound, not from the echoes of the lines before it.
  const std::vector<float> dry = samples;
  for (const size_t delay : kDelays) {
    std::vector<float> line(delay);
    float damped = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      // The slot still holds what was stored `delay` samples ago; it must be read before the new
      // value replaces it.
      float& echo = line[i % delay];
      damped += kDamping * (echo - damped);
      samples[i] += damped * amount / 2;
      // Feedback below 1 makes each round quieter, so the echoes die out.
      echo = dry[i] + damped * kFeedback;
    }
  }
}

void normalise(std::vector<float>& samples, float peak) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  // Silence has no peak to scale by, and dividing by it would spoil the samples.
  if (loudest == 0) return;
  for (float& sample : samples) sample *= peak / loudest;
}

}  // namespace

std::vector<float> synthesise(const Sound& sound) {
  int steps = 0;
  for (const Track& track : sound.tracks) steps = std::max(steps, track.line.steps);
  const size_t length = samplesIn(steps * sound.stepSeconds);
  if (length == 0) throw std::runtime_error("the sound has no steps");

  std::vector<float> samples(length + samplesIn(kTailSeconds));
  for (const Track& track : sound.tracks) {
    // In a loop, shorter tracks repeat to fill the longest: 4 steps play four times in 16, while 6
    // do not fit and throw. Otherwise every track plays once.
    const int period = sound.loops ? track.line.steps : steps;
    if (period == 0 || steps % period != 0) throw std::runtime_error("a track does not fit the loop evenly");
    for (int step = 0; step < steps; step += period) addTrack(samples, track, step, sound.stepSeconds);
  }
  addReverb(samples, sound.reverb);
  if (sound.loops) {
    // The ringing tail carries on over the loop's start. The remainder handles tails longer than
    // the tune: with a length of 1000, sample 2300 is added to 300.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
  }
  // Trimming comes after scaling, so the threshold applies to the final level. It stops at
  // `length`, so a loop keeps its exact duration.
  normalise(samples, sound.peak);
  while (samples.size() > length && std::abs(samples.back()) < kInaudible) samples.pop_back();
  return samples;
}

void writeOgg(const std::vector<float>& samples, const std::filesystem::path& file) {
  SndfileHandle out(file.c_str(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, kSampleRate);
  // The encoder takes stack space in proportion to one write, so a whole tune at once would overflow it.
  constexpr size_t kWrite = 4096;
  for (size_t at = 0; at < samples.size(); at += kWrite) {
    // The last write covers only what is left.
    const auto count = static_cast<sf_count_t>(std::min(kWrite, samples.size() - at));
    if (out.write(&samples[at], count) != count)
      throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), out.strError()));
  }
}

}  // namespace bake
