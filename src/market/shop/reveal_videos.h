#pragma once

#include "core/game.h"

// A draw is revealed by a chain of videos: the opening, then an explain and an artwork step for each entry of
// the purchase popup's queue, and at last the cards.

namespace game {

class Popup_Market;
class SoundManager;
class Video_Artwork;
class Video_Explain;

/// One video of the chain, on the object of its player. It lasts until the clip has ended, and at least a
/// second.
class RevealStep : public Component {
 public:
  float Timer = 0;
  bool TimerOn = false;

 protected:
  /// Prepares the clip and shows the step; it plays as soon as it can.
  void begin(Popup_Market& popup);
  /// Goes on to the next rare card, or else to the board.
  void handOver(Video_Explain& explain, Object& closingPicture);
  VideoPlayer& thisvideo() const { return *object().get<VideoPlayer>(); }

  void onFrame() override;
  virtual void onPlay() {}
  virtual void onTick() {}
  virtual void onEnd() {}

  Ref<Popup_Market> popup_Market;
  Found<SoundManager> soundManager{"SoundManager"};
};

/// The book opens.
class Video_BookOpen : public RevealStep {
 public:
  void setVideoStart(Popup_Market& popup);

  Ref<Video_Explain> explainVideo;
  Ref<Object> RebuyBalck, blackBoard, LastPng;

 private:
  void onPlay() override;
  void onEnd() override;
};

/// A rare card speaks its line.
class Video_Explain : public RevealStep {
 public:
  void setVideoStart(Popup_Market& popup);

  Ref<Video_Artwork> artworkvideo;
  Ref<Image> BlockingWhite;  ///< Behind the videos, so that the board never shows between two of them.
  Ref<Image> blackBoard;     ///< Sweeps across the line.
  Ref<Text> explaintxt;
  bool Onvoice = false;

 private:
  void onFrame() override;
  void onPlay() override;
  void onTick() override;
  void onEnd() override;
};

/// Its artwork settles into place.
class Video_Artwork : public RevealStep {
 public:
  void setVideoStart(Popup_Market& popup);

  Ref<Video_Explain> explainVideo;
  Ref<Image> black, artwork;
  Ref<Object> artworkBack, LastPng;
  float value = 0;  ///< Grows with time, and slows the shrinking down.

 private:
  void onPlay() override;
  void onTick() override;
  void onEnd() override;
};

/// A last step for a scene whose video plays by itself. No code starts it.
class Video_Last : public RevealStep {
 public:
  void setVideoStart();

  Ref<Object> blackScreen;
};

/// An animated picture that hides itself halfway through its animation.
class Video_Png : public Component {
 public:
  Ref<Animator> animator;

 private:
  void onFrame() override;
};

}  // namespace game
