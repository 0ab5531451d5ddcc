#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserCardLevelUp;
}

class Canvas_Card;
class SoundManager;
class UserData;

/// Celebrates a card's new level, and takes the reply into the player record and the card screen.
class CardLevelup : public Component {
 public:
  void setCardData(int cardidx, const Request::CReqUserCardLevelUp& data);
  void close();

  Ref<Image> CardImg, CardBoard;
  Ref<Image> Rotate4, Rotate5;  ///< Two layers of light that turn against each other, and pulse.
  Ref<Text> beforelevel, afterlevel, valueTxt, OkTxt;
  Ref<Object> blackobj, RewordBox;
  Ref<Animator> animator;
  Ref<ParticleSystem> particle;
  bool trig1 = false, trig2 = false;  ///< Each layer's alpha is rising.

 private:
  void onFrame() override;
  void showLine(int card, int level);

  Found<UserData> userData{"UserData"};
  Found<Canvas_Card> canvas_Card{"CardCanvas"};
  Found<SoundManager> soundManager{"SoundManager"};
};

}  // namespace game
