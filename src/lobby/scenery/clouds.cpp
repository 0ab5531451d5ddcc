/*
 * Moves two clouds to the left by frame time and puts each back at its start once it reaches its
 * end.
 */
#include "lobby/scenery/clouds.h"

namespace game {
namespace {

void drift(Vec2& position, float speed, float end, Vec2 start) {
  position.x -= speed * deltaTime();
  if (position.x <= end) position = start;
}

}  // namespace

void Claud::onFrame() {
  // A full pass covers 14.41 units at 0.2 a second, about 72 seconds.
  constexpr float kSpeed = 0.2f, kEnd = -11.26f;
  constexpr Vec2 kStart{3.15f, 10};
  drift(object().position, kSpeed, kEnd, kStart);
}

void BackGroundSpriteSc::onFrame() {
  // Starting over keeps the cloud's present height, whereas Claud goes back to a fixed one.
  constexpr float kSpeed = 0.15f, kEnd = -11.27f, kStart = 3.13f;
  drift(Spr_Cloud->position, kSpeed, kEnd, {kStart, Spr_Cloud->position.y});
}

COMPONENT(Claud) {}

COMPONENT(BackGroundSpriteSc) { FIELD(Spr_Cloud); }

COMPONENT(LobbyScene) {
  FIELD(clud1);
  FIELD(clud2);
  FIELD(backSpr1);
  FIELD(backSpr2);
}

}  // namespace game
