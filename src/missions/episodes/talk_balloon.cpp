/*
 * Fills a balloon with a text or a picture, plays its voice, and lifts it in steps: moveupOrder()
 * sets a Destination, and onFrame() moves the balloon there.
 */
#include "missions/episodes/talk_balloon.h"

#include "core/data/texts.h"
#include "core/shell/sound_manager.h"

namespace game {
namespace {

constexpr float kMiddlePlace = 162, kTopPlace = 324;
constexpr float kRisePerSecond = 400;

}  // namespace

COMPONENT(Mission_TalkBallon) {
  FIELD(Txt);
  FIELD(iconimg);
  FIELD(Trans);
}

void Mission_TalkBallon::setTalkBallonData(int comment, int emotion, int img, std::string_view voice) {
  Txt->setActive(comment != 0);
  iconimg->setActive(comment == 0);
  if (comment != 0) {
    setUiText(Txt, comment);
  } else {
    logDebug("{}", img);
    iconimg->setSprite(fmt::format("PatchRes/condition/{}", img));
    iconimg->setNativeSize();
  }
  if (emotion != 0) instantiate(fmt::format("PatchRes/PreFabs/emote{}", emotion), *Trans);
  sound->CharChange(voice);
}

// Works from the present height: below 162 it goes to 162, from there to 324, and at 324 it is
// destroyed. A step of 162 at 400 per second takes about 0.4 s.
void Mission_TalkBallon::moveupOrder() {
  const float height = object().position.y;
  if (height >= kTopPlace) return object().destroy();
  Destination = height < kMiddlePlace ? kMiddlePlace : kTopPlace;
}

void Mission_TalkBallon::onFrame() {
  float& height = object().position.y;
  if (height < Destination) height = moveTowards(height, Destination, kRisePerSecond * deltaTime());
}

}  // namespace game
