/*
 * Plays a clip by adding up frame time and decoding the matching picture at drawing time. Playing,
 * preparing and showing are separate states: a stopped clip can still show its last frame, and a
 * play request can wait for the decoder. `onFrame` advances the clock and retries a waiting
 * `play`, while `draw` decodes through `renderFrame`. The claim on the decoder is held while
 * preparing or playing, and dropped when the clip ends or fails to load.
 */
#include "engine/video/video_player.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/scene/component_type.h"
#include "engine/scene/world.h"
#include "platform/video_file.h"

namespace engine {

// The loaded resource holds only the path and length; the decoder opened to read the length is
// closed again at once.
struct VideoPlayer::Clip {
  static constexpr ResourceKind kKind = ResourceKind::kVideo;

  explicit Clip(const std::filesystem::path& file)
      : file(file), duration(platform::VideoFile(file).duration()) {}

  std::filesystem::path file;
  double duration;
};

struct VideoPlayer::RenderTexture {
  std::optional<platform::VideoFile> video;  ///< Only while it plays, so that the video module can go.
  std::unique_ptr<platform::Texture> texture;
  glm::ivec2 size{0};      ///< The texture's.
  glm::ivec2 clipSize{0};  ///< The clip's own, which the texture may be a shrunk copy of.
  glm::ivec2 most{0};      ///< What the texture was made for.
};

COMPONENT(VideoPlayer) {
  property("clip", &Self::setClip);
  FIELD(loop);
  FIELD(autoplay);
  FIELD(color);
  field("taps", &Self::takesTaps);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setClip(const std::string& path) {
  // Must come before `stop`, which keeps the claim while a preparation is pending.
  preparing_ = false;
  stop();
  releaseTexture();
  path_ = path;
  clip_.reset();
  prepared_ = false;
}

void VideoPlayer::prepare() {
  if (prepared_) return;
  if (!claim_) claim_.emplace();
  // The clip's length is read through the decoder.
  preparing_ = !claim_->ready();
  if (preparing_) return;
  // Set before loading, so a clip that fails is not tried again until `setClip`.
  prepared_ = true;
  clip_ = world().resources().load<Clip>(path_);
  if (!clip_) claim_.reset();
}

bool VideoPlayer::isPrepared() {
  if (preparing_) prepare();
  return prepared_;
}

void VideoPlayer::play() {
  if (!claim_) claim_.emplace();
  // If the decoder is not ready, `onFrame` calls `play` again once it is.
  playsOnceLoaded_ = !claim_->ready();
  if (playsOnceLoaded_) return;
  prepare();
  time_ = 0;
  playing_ = showsFrame_ = clip_ != nullptr;
  if (!playing_) claim_.reset();
}

void VideoPlayer::stop() {
  playing_ = playsOnceLoaded_ = false;
  // A pending `prepare` still needs the claim.
  if (!preparing_) claim_.reset();
}

void VideoPlayer::releaseTexture() {
  target_.reset();
  // While playing, the next drawing makes a new target; otherwise nothing is drawn until `play`.
  showsFrame_ = playing_;
}

void VideoPlayer::onShown() {
  if (autoplay && !path_.empty()) play();
}

void VideoPlayer::onHidden() {
  stop();
  // Closes the decoder but keeps the texture with its last picture.
  if (target_) target_->video.reset();
}

void VideoPlayer::onFrame() {
  if (playsOnceLoaded_ && claim_->ready()) play();
  if (!playing_) return;
  time_ += world().deltaTime();
  if (time_ < clip_->duration) return;
  // Looping keeps the overshoot: at 2.1 s of a 2 s clip, playback goes on from 0.1 s. Otherwise
  // the time rests at the end.
  time_ = loop ? std::fmod(time_, clip_->duration) : clip_->duration;
  playing_ = loop;
  if (!playing_) claim_.reset();
}

void VideoPlayer::renderFrame(platform::Gpu& gpu) {
  if (!target_) target_ = std::make_unique<RenderTexture>();
  auto& [video, texture, size, clipSize, most] = *target_;
  // No larger than the clip is drawn at in this window, as for pictures.
  const auto mostFor = [&gpu](glm::ivec2 clip) {
    // Density above 1 does not enlarge: a 1280x720 clip is capped at 640x360 for density 0.5, and
    // at its own size for density 2.
    return glm::ivec2(glm::ceil(Vec2(clip) * std::min(gpu.density(), 1.0f)));
  };
  // A changed window density reopens even a finished clip, to redraw its frame at the new size.
  const bool resized = texture && mostFor(clipSize) != most;
  if (!video && texture && !playing_ && !resized) return;  // its last frame is shown
  if (!video) video.emplace(clip_->file);
  clipSize = video->size();
  most = mostFor(clipSize);
  video->shrinkTo(most);
  if (video->moveTo(time_)) {
    const platform::Planes picture = video->planes();
    // The texture is remade only when the picture size changes; `size` already holds the new value
    // here.
    if (std::exchange(size, picture.size) != picture.size) texture = gpu.createVideoTexture(size);
    texture->update(picture);
  }
  if (!playing_) video.reset();
}

void VideoPlayer::draw(Painter& painter, const Rect& rect) {
  if (!showsFrame_ || rect.size().x <= 0 || rect.size().y <= 0) return;
  try {
    renderFrame(painter.gpu());
  } catch (const std::runtime_error& error) {
    logError("The clip {} cannot be decoded: {}", path_, error.what());
    // `stop` goes first because `releaseTexture` copies `playing_` into `showsFrame_`. With the
    // clip gone but still counted as prepared, a later `play` ends at once.
    stop();
    releaseTexture();
    clip_.reset();
    return;
  }
  // Crops the clip evenly to fill the rectangle without distortion. A 1600x900 clip in 800x900 has
  // stretches 0.5 and 1, so the middle half of its width shows.
  const Vec2 stretch = rect.size() / Vec2(target_->clipSize);
  const Vec2 visiblePart = stretch / std::max(stretch.x, stretch.y);
  painter.quad(target_->texture.get(), rect, Rect::around(Vec2{0.5f}, visiblePart), color);
}

}  // namespace engine
