#pragma once

#include "core/game.h"

namespace game {

/// The high cloud: drifts to the left and starts over.
class Claud : public Component {
  void onFrame() override;
};

/// Does the same, more slowly, for the low cloud.
class BackGroundSpriteSc : public Component {
 public:
  Ref<Object> Spr_Cloud;

 private:
  void onFrame() override;
};

/// Names the pictures of the lobby's scenery.
class LobbyScene : public Component {
 public:
  Ref<SpriteRenderer> clud1, clud2, backSpr1, backSpr2;
};

}  // namespace game
