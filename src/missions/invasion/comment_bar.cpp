/*
 * Moves a bar through entering, holding and leaving; step() must be called once a frame, as
 * slideIn() and slideOut() merely set the phase.
 */
#include "missions/invasion/comment_bar.h"

#include "core/data/texts.h"

namespace game {
namespace {

constexpr float kOnScreen = -49.6f, kOffScreen = -672;
constexpr float kSlideSpeed = 10000;
constexpr float kHoldTime = 2;

}  // namespace

COMPONENT(CharMessgeBox) {
  FIELD(Mestxt);
  FIELD(MesBox);
}

void CharMessgeBox::SetBox(int Mesidx, int boxtype) {
  setUiText(Mestxt, Mesidx);
  MesBox->setSprite(fmt::format("PatchRes/Ui/UI_gotcha/ballon{}", boxtype));
}

void CharMessgeBox::slideOut() {
  if (!away()) phase_ = Phase::kLeaving;
}

void CharMessgeBox::putAway() {
  phase_ = Phase::kAway;
  object().position.x = kOffScreen;
  setActive(false);
}

// The hold is checked first, so a bar that times out starts leaving in the same frame. Two bars
// holding together add to heldFor twice a frame and reach 2 after about one second.
void CharMessgeBox::step(float& heldFor) {
  if (phase_ == Phase::kHolding && (heldFor += deltaTime()) >= kHoldTime) {
    heldFor = 0;
    slideOut();
  }
  if (phase_ == Phase::kEntering) {
    setActive(true);
    if (slideTo(kOnScreen)) phase_ = Phase::kHolding;
  }
  if (phase_ == Phase::kLeaving && slideTo(kOffScreen)) putAway();
}

bool CharMessgeBox::slideTo(float x) {
  object().position.x = moveTowards(object().position.x, x, kSlideSpeed * deltaTime());
  return object().position.x == x;
}

}  // namespace game
