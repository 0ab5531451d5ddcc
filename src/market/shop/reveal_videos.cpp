/*
 * Plays the reveal of a draw as a chain of steps that start one another. Each step waits for its
 * clip to be prepared, plays it, ticks until it is over and then hands on from onEnd. The queue in
 * the purchase popup drives the chain: the explain step reads its front, the artwork step removes
 * it, and handOver goes round again or opens the board. Two queued cards thus give opening,
 * explain, artwork, explain, artwork, board.
 */
#include "market/shop/reveal_videos.h"

#include "core/shell/sound_manager.h"
#include "lobby/cards/card_display.h"
#include "market/shop/purchase_popup.h"

namespace game {
namespace {

constexpr float kShortestStep = 1;

// The explain step.
constexpr float kDarkenAt = 1, kSpeakAt = 1.5f;
constexpr Vec2 kSweepStart{-190.5f, 0};
constexpr float kSweepSpeed = 345;

// The artwork step.
constexpr float kAppearAt = 0.15f, kShrinkAt = 1;
constexpr float kFirstScale = 1.2f, kShrinkSpeed = 0.2f;
constexpr float kDragPerSecond = 1.5f, kMostDrag = 20;

}  // namespace

// The popup is stored first because the later hooks reach the queue through it. Activating the
// object lets onFrame run and wait for the clip.
void RevealStep::begin(Popup_Market& popup) {
  popup_Market = popup;
  thisvideo().prepare();
  setActive(true);
}

void RevealStep::onFrame() {
  VideoPlayer& video = thisvideo();
  // While TimerOn is false the step is waiting for its clip. Timer starts at the first play, so
  // loading time does not count.
  if (!TimerOn) {
    if (!video.isPrepared()) return;
    Timer = 0;
    TimerOn = true;
    video.play();
    return onPlay();
  }
  Timer += deltaTime();
  onTick();
  // A player that is not playing does not end the step within the first second: a clip of 0.4
  // seconds still holds it until Timer reaches 1.
  if (Timer < kShortestStep || video.isPlaying()) return;
  // Reset before onEnd, so that the step is ready to be started again when the chain comes back to
  // it.
  TimerOn = false;
  setActive(false);
  video.releaseTexture();
  onEnd();
}

void RevealStep::handOver(Video_Explain& explain, Object& closingPicture) {
  if (!popup_Market->List_Gacha.empty()) return explain.setVideoStart(*popup_Market);
  soundManager->SFXChange(kFanfare);
  popup_Market->Opencard();
  closingPicture.setActive(true);
}

// The opening

COMPONENT(Video_BookOpen) {
  FIELD(explainVideo);
  FIELD(RebuyBalck);
  FIELD(blackBoard);
  FIELD(LastPng);
}

void Video_BookOpen::setVideoStart(Popup_Market& popup) {
  thisvideo().releaseTexture();
  begin(popup);
}

void Video_BookOpen::onPlay() {
  soundManager->BgChange("bgm_gotcha");
  RebuyBalck->setActive(false);
}

void Video_BookOpen::onEnd() {
  blackBoard->setActive(false);
  handOver(*explainVideo, *LastPng);
}

// The line

COMPONENT(Video_Explain) {
  FIELD(artworkvideo);
  FIELD(BlockingWhite);
  FIELD(blackBoard);
  FIELD(explaintxt);
}

void Video_Explain::setVideoStart(Popup_Market& popup) {
  BlockingWhite->setActive(true);
  explaintxt->setText(popup.List_Gacha.front().Textidx);
  begin(popup);
}

void Video_Explain::onFrame() {
  blackBoard->color = BlockingWhite->color;
  RevealStep::onFrame();
}

void Video_Explain::onPlay() {
  explaintxt->setActive(true);
  blackBoard->setActive(true);
  soundManager->SFXChange("effect_scriptsound");
}

void Video_Explain::onTick() {
  // The exchange lets the voice start once per step, and onEnd reads the same flag to know whether
  // the music was lowered.
  if (Timer >= kSpeakAt && !std::exchange(Onvoice, true)) {
    soundManager->BgDown20();
    soundManager->CharChange(popup_Market->List_Gacha.front().voice);
  }
  if (Timer >= kDarkenAt) BlockingWhite->color = kBlack;
  // From -190.5 at 345 a second, the sweep is at about 154.5 after one second. onEnd puts it back
  // for the next card.
  blackBoard->object().position.x += kSweepSpeed * deltaTime();
}

void Video_Explain::onEnd() {
  BlockingWhite->color = kWhite;
  artworkvideo->setVideoStart(*popup_Market);
  // A step that ended before the voice has not ducked the music, so there is no volume to go back to.
  if (std::exchange(Onvoice, false)) soundManager->BgUpFunc();
  explaintxt->setActive(false);
  blackBoard->object().position = kSweepStart;
  blackBoard->color = kWhite;
  blackBoard->setActive(false);
}

// The artwork

COMPONENT(Video_Artwork) {
  FIELD(explainVideo);
  FIELD(black);
  FIELD(artwork);
  FIELD(artworkBack);
  FIELD(LastPng);
}

// The front is read before it is removed. Once it is gone, an empty queue tells handOver that this
// was the last card.
void Video_Artwork::setVideoStart(Popup_Market& popup) {
  showArtwork(*artwork, std::to_string(popup.List_Gacha.front().artworkNumber));
  artwork->object().scale = Vec2{kFirstScale};
  popup.List_Gacha.pop_front();
  begin(popup);
}

void Video_Artwork::onPlay() {
  value = 0;
  soundManager->SFXChange("effect_card_1sound");
}

// The shrinking slows as value grows by 1.5 a second. At 1 second value is 1.5 and the scale falls
// by about 0.13 a second; at 2 seconds it is 3 and the rate is about 0.07. From 1.2 the scale
// reaches 1 after some 4.5 seconds. As shrinking waits for kShrinkAt, value is above 0 when it
// divides.
void Video_Artwork::onTick() {
  value = moveTowards(value, kMostDrag, kDragPerSecond * deltaTime());
  if (Timer >= kShrinkAt) {
    Vec2& scale = artwork->object().scale;
    scale = Vec2{moveTowards(scale.x, 1, deltaTime() * kShrinkSpeed / value)};
  }
  if (Timer >= kAppearAt && black->color == kWhite) {
    artworkBack->setActive(true);
    artwork->setActive(true);
  }
}

void Video_Artwork::onEnd() {
  artwork->setActive(false);
  artworkBack->setActive(false);
  black->setActive(false);
  handOver(*explainVideo, *LastPng);
}

// The end

COMPONENT(Video_Last) {
  FIELD(blackScreen);
  HANDLER(setVideoStart);
}

// Sets the timer going itself instead of calling begin, so onFrame skips the wait and the call to
// play, and only watches for the end.
void Video_Last::setVideoStart() {
  blackScreen->setActive(false);
  Timer = 0;
  TimerOn = true;
  soundManager->SFXChange(kFanfare);
  setActive(true);
}

COMPONENT(Video_Png) { FIELD(animator); }

void Video_Png::onFrame() {
  if (animator->normalizedTime() > 0.5f) setActive(false);
}

}  // namespace game
