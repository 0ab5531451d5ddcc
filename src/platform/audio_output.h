#pragma once

#include <filesystem>
#include <memory>

namespace platform {

/// A sound that plays until it ends or this is destroyed. The base class is a silent one.
class Playback {
 public:
  virtual ~Playback() = default;
  virtual void setVolume(float /*volume*/) {}
};

/// Mixes sound files. The base class is the output of a machine without an audio device.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// Null when the file cannot be decoded. A playback must not outlive its output.
  virtual std::unique_ptr<Playback> play(const std::filesystem::path& /*file*/, bool /*loop*/,
                                         float /*volume*/) {
    return std::make_unique<Playback>();
  }
  virtual void setPaused(bool /*paused*/) {}
};

/// The default audio device, or silence if there is none.
std::unique_ptr<AudioOutput> openAudioOutput();

}  // namespace platform
