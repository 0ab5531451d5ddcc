#pragma once

#include "core/game.h"

namespace game {

/// A developer's aid: an object that can be dragged and leaves a trail, or one spark of that trail.
class Test : public Control {
 public:
  enum Role { kSpark = 1, kTrail };

  bool wantsDrag() const override { return iType == kTrail; }
  void onDrag(Vec2 point, Vec2 delta) override;

  int iType = kSpark;
  float fTimer = 0;
  Ref<Object> CanvasTrans;  ///< Holds the sparks.

 private:
  void onCreate() override;
  void onFrame() override;
};

}  // namespace game
