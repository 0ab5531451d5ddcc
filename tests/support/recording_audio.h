/*
 * Records each sound as an entry in played_, which its playback goes on updating until its
 * destruction marks the sound as stopped.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio_output.h"

/// An audio output that makes no sound and keeps what it was asked to play.
class RecordingAudio : public platform::AudioOutput {
 public:
  struct Sound {
    std::filesystem::path file;
    bool loop;
    float volume;  ///< The latest.
    bool stopped = false;
  };

  /// Oldest first.
  const std::vector<Sound>& played() const { return played_; }

  std::unique_ptr<platform::Playback> play(const std::filesystem::path& file, bool loop,
                                           float volume) override {
    played_.push_back({file, loop, volume});
    return std::make_unique<Recording>(played_);
  }

 private:
  class Recording : public platform::Playback {
   public:
    // The entry must already be pushed, as the last one is taken. An index stays right when the
    // vector grows and moves its entries, where a pointer would not. The playback must not outlive
    // the RecordingAudio.
    explicit Recording(std::vector<Sound>& sounds) : sounds_(sounds), index_(sounds.size() - 1) {}
    ~Recording() override { sounds_[index_].stopped = true; }
    void setVolume(float volume) override { sounds_[index_].volume = volume; }

   private:
    std::vector<Sound>& sounds_;
    std::size_t index_;
  };

  std::vector<Sound> played_;
};
