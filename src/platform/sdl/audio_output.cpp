/*
 * Plays sounds through SDL_mixer. The mixer decodes a file whole or streams it, and hands back a
 * playback that owns the loaded sound, so destroying the playback ends the sound. The one music
 * stream is shared through a flag that a streamed playback sets and clears by reference, so the
 * output has to outlive its playbacks.
 */
#include "platform/audio_output.h"

#include <SDL_mixer.h>

#include <cmath>

#include "platform/log.h"
#include "platform/sdl/sdl.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
// Starting a sound, this takes the first free channel; pausing or resuming, it means all of them.
constexpr int kAnyChannel = -1;
/// A larger file would take more than a frame to decode.
constexpr std::uintmax_t kLargestDecodedFile = 48 * 1024;

using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;
using Music = Owned<Mix_Music, Mix_FreeMusic>;

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

/// A short sound, decoded whole. Freeing the chunk halts its channel.
class DecodedSound : public Playback {
 public:
  DecodedSound(Chunk chunk, bool loop, float volume) : chunk_(std::move(chunk)) {
    // Set before the start, so that no samples are mixed at the chunk's initial volume.
    DecodedSound::setVolume(volume);
    Mix_PlayChannel(kAnyChannel, chunk_.get(), loop ? kForever : 0);
  }
  void setVolume(float volume) override { Mix_VolumeChunk(chunk_.get(), mixerVolume(volume)); }

 private:
  Chunk chunk_;
};

/// A long sound, decoded on the mixer's thread as it plays. The mixer has room for one.
class StreamedSound : public Playback {
 public:
  StreamedSound(Music music, bool loop, float volume, bool& streamTaken)
      : music_(std::move(music)), streamTaken_(streamTaken) {
    streamTaken_ = true;
    StreamedSound::setVolume(volume);
    Mix_PlayMusic(music_.get(), loop ? kForever : 0);
  }
  ~StreamedSound() override { streamTaken_ = false; }
  void setVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

 private:
  Music music_;
  bool& streamTaken_;
};

class Mixer : public AudioOutput {
 public:
  Mixer() {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0)
      throwSdlError("No sound");
  }
  ~Mixer() override {
    Mix_CloseAudio();
    Mix_Quit();
  }

  std::unique_ptr<Playback> play(const std::filesystem::path& file, bool loop, float volume) override {
    std::error_code unreadable;
    // A file of 49152 bytes is decoded whole, one byte more is streamed. While the stream is
    // taken, long and looping sounds are decoded whole too. A size that cannot be read comes back
    // as the largest value and so counts as long.
    if (!streamTaken_ && (loop || std::filesystem::file_size(file, unreadable) > kLargestDecodedFile)) {
      Music music(Mix_LoadMUS(file.c_str()));
      return music ? std::make_unique<StreamedSound>(std::move(music), loop, volume, streamTaken_) : nullptr;
    }
    Chunk chunk(Mix_LoadWAV(file.c_str()));
    return chunk ? std::make_unique<DecodedSound>(std::move(chunk), loop, volume) : nullptr;
  }

  void setPaused(bool paused) override {
    (paused ? Mix_Pause : Mix_Resume)(kAnyChannel);
    (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
  }

 private:
  // As a member it starts before the constructor's body opens the device and stops after the
  // destructor's body has closed it.
  Subsystem audio_{SDL_INIT_AUDIO, "No sound"};
  bool streamTaken_ = false;
};

}  // namespace

std::unique_ptr<AudioOutput> openAudioOutput() {
  try {
    return std::make_unique<Mixer>();
  } catch (const std::runtime_error& error) {
    logWarning("{}", error.what());
    return std::make_unique<AudioOutput>();
  }
}

}  // namespace platform
