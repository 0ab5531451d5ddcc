#include "engine/audio/audio_source.h"

#include "engine/scene/component_type.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The output reads the file as it plays, so all there is to keep is whether that has failed before.
struct Sound {
  static constexpr ResourceKind kKind = ResourceKind::kSound;

  explicit Sound(std::filesystem::path file) : file(std::move(file)) {}

  std::filesystem::path file;
  bool corrupt = false;
};

}  // namespace

COMPONENT(AudioSource) {
  FIELD(loop);
  property("volume", &Self::setVolume);
}

void AudioSource::play(std::string_view path) {
  stop();
  const auto sound = world().resources().load<Sound>(path);
  if (!sound || sound->corrupt) return;
  playback_ = world().host().audio.play(sound->file, loop, volume_);
  sound->corrupt = !playback_;
  if (sound->corrupt) logError("The sound {} cannot be decoded", path);
}

void AudioSource::stop() { playback_.reset(); }

void AudioSource::setVolume(float volume) {
  volume_ = saturate(volume);
  if (playback_) playback_->setVolume(volume_);
}

}  // namespace engine
