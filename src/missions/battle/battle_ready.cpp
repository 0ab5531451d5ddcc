/*
 * Plays the presentation between the stage's introduction and its first turn. Onthis sets the
 * background and starts present, which fades the rings and then the call in, takes them out
 * together, lifts the black backdrop and starts the battle.
 */
#include "missions/battle/battle_ready.h"

#include "core/shell/rewards/turning_rays.h"
#include "missions/battle/battle.h"

namespace game {
namespace {

constexpr Color kRingColor = rgb(255, 200, 55, 0);
constexpr float kBackdropFadeSpeed = 2;

}  // namespace

COMPONENT(BattleReady) {
  FIELD(Circle);
  FIELD(Rotate2);
  FIELD(Rotate3);
  FIELD(Ready);
  FIELD(BackGround);
  FIELD(battleMode);
}

void BattleReady::Onthis() {
  battleMode->backGroundsetting();
  startRoutine(present());
}

void BattleReady::Offthis() {
  Circle->color = Rotate2->color = Rotate3->color = kRingColor;
  Ready->color = kTransparent;
  BackGround->color = kBlack;
}

void BattleReady::onFrame() {
  if (battleMode->held()) return;
  turn(Circle->object(), 50);
  turn(Rotate2->object(), 25);
  turn(Rotate3->object(), 13);
}

// With the backdrop's half second, the phases take about three and a half seconds, not counting
// the time a question stands.
Routine BattleReady::present() {
  // A question holds each phase where it stands.
  while (battleMode->held() || FuncOn()) co_await nextFrame();
  while (battleMode->held() || FuncOff()) co_await nextFrame();
  while (BackGround->color.a > 0) {
    if (!battleMode->held()) BackGround->color.a -= kBackdropFadeSpeed * deltaTime();
    co_await nextFrame();
  }
  setActive(false);
  // The object is hidden by now, so the backdrop can turn black again unseen, ready for the next
  // battle.
  Offthis();
  battleMode->BattleStart();
}

bool BattleReady::FuncOn() {
  if (Ready->color.a > 1) return false;
  // The rings change in step, so Circle's alpha stands for the three. The call waits until it has
  // passed 1.
  if (Circle->color.a <= 1) {
    fadeRings(deltaTime());
  } else {
    Ready->color.a += deltaTime();
  }
  return true;
}

bool BattleReady::FuncOff() {
  if (Ready->color.a <= 0) return false;
  fadeRings(-deltaTime());
  Ready->color.a -= deltaTime();
  return true;
}

void BattleReady::fadeRings(float step) const {
  for (const Ref<Image>& ring : {Circle, Rotate2, Rotate3}) ring->color.a += step;
}

}  // namespace game
