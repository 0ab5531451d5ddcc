#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "platform/audio_output.h"

namespace engine {

/// One channel of sound: a new clip cuts off the one before.
class AudioSource : public Component {
 public:
  bool loop = false;

  /// A clip that cannot be loaded leaves the channel silent.
  void play(std::string_view path);
  void stop();
  float volume() const { return volume_; }
  void setVolume(float volume);

 private:
  void onHidden() override { stop(); }

  float volume_ = 1;
  std::unique_ptr<platform::Playback> playback_;
};

}  // namespace engine
