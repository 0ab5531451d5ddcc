#include "missions/map/skip_video.h"

#include "core/shell/popup_hub.h"
#include "missions/map/skip_panel.h"

namespace game {
namespace {

constexpr float kShortestShowing = 2;

}  // namespace

COMPONENT(Skip_Video) {
  FIELD(thisvideo);
  FIELD(battleSkip);
}

void Skip_Video::setVideoStart(int charnum) {
  thisvideo->setClip(fmt::format("PatchRes/Movie/Mp4/{}", charnum));
  Timer = 0;
  setActive(true);
}

void Skip_Video::stop() {
  thisvideo->releaseTexture();
  setActive(false);
}

void Skip_Video::onFrame() {
  Timer += deltaTime();
  if (Timer < kShortestShowing || thisvideo->isPlaying()) return;
  battleSkip->anim->setActive(true);
  popupManager->moviedone = true;
  stop();
}

}  // namespace game
