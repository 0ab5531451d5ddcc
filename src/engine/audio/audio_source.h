#pragma once

#include <string_view>

#include "engine/scene/component.h"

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
  float volume_ = 1;
};

}  // namespace engine
