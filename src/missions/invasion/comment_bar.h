#pragma once

#include "core/game.h"

namespace game {

/// A bar on which a character comments on an invasion: a cut-in picture with a balloon.
/// It slides in from the left, holds, and slides out again.
class CharMessgeBox : public Component {
 public:
  void SetBox(int Mesidx, int boxtype);

  void slideIn() { phase_ = Phase::kEntering; }
  void slideOut();
  /// Takes it off the screen at once.
  void putAway();
  bool away() const { return phase_ == Phase::kAway; }
  /// One frame. Bars that hold at the same time count on the same `heldFor`, and so hurry each other.
  void step(float& heldFor);

  Ref<Text> Mestxt;
  Ref<Image> MesBox;

 private:
  enum class Phase { kAway, kEntering, kHolding, kLeaving };

  bool slideTo(float x);

  Phase phase_ = Phase::kAway;
};

}  // namespace game
