// The fades and shakes of a story.

#include <span>

#include "story/player/script_player.h"

namespace game {
namespace {

/// The values of a row's `effect`.
enum EffectCode {
  kBlackFade = 1,
  kWhiteFade = 2,
  kBackgroundShake = 4,
  kActorShake = 8,
  kBothShakes = 12,
  kWhiteFlash = 16,
};

constexpr float kPauseAfterAFade = 0.2f;

// In world units.
constexpr float kShakeSpeed = 5, kShakeReach = 0.08f, kNearRest = 0.05f;
constexpr int kShakeTurns = 5;
constexpr Vec2 kBackgroundRest{0, 6.4f};
constexpr Vec2 kLeftRest{-2.14f, 603}, kMiddleRest{0, 603}, kRightRest{2.14f, 603};

/// An object that a shake moves, and where it belongs.
struct Shaken {
  Object& object;
  Vec2 rest;
};

}  // namespace

struct Story::Fade {
  std::string_view name;
  bool& running;
  Color color;
  float rate;  ///< Alpha per second.
};

struct Story::Shake {
  std::string_view name;
  bool &shaking, &returning;
  int& turns;
  std::span<const Shaken> objects;  ///< The first rests at x = 0, and is the one that is watched.

  float x() const { return objects.front().object.position.x; }
  void move(float distance) const {
    for (const Shaken& shaken : objects) shaken.object.position.x += distance;
  }
};

// The code is compared whole, not bit by bit: 12 starts both shakes, but 5 starts nothing.
void Story::startEffect(int code) {
  blackout |= code == kBlackFade;
  whiteout |= code == kWhiteFade;
  whitetwink |= code == kWhiteFlash;
  ShakeBG |= code == kBackgroundShake || code == kBothShakes;
  ShakeChar |= code == kActorShake || code == kBothShakes;
}

void Story::onFrame() {
  if (!StoryMode) return;
  fTime += deltaTime();

  // A2 stands first because its rest is x = 0, so its x is the offset of the whole group. A1,
  // resting at -2.14, would read as far beyond the reach.
  const Shaken actors[] = {{*A2, kMiddleRest}, {*A1, kLeftRest}, {*A3, kRightRest}};
  const Shaken background[] = {{BackGround->object(), kBackgroundRest}};
  stepFade({"whiteout", whiteout, kWhite, 2});
  stepFade({"blackout", blackout, kBlack, 2});
  for (const Shake& shake : {Shake{"ShakeChar", ShakeChar, offShakeChar, effnum, actors},
                             Shake{"ShakeBG", ShakeBG, offShakeBG, effnum2, background}}) {
    if (shake.shaking) stepShake(shake);
    if (shake.returning) stepReturn(shake);
  }
  stepFade({"whitetwink", whitetwink, kWhite, 1});
}

// Runs once a frame: the first call takes over the overlay at alpha 0, then alpha climbs to 1,
// Effs flips and it falls back to 0. At a rate of 2 that is about half a second each way.
void Story::stepFade(const Fade& fade) {
  if (!fade.running) return;
  float& alpha = Effctobj->color.a;
  Effctobj->setActive(true);
  if (!std::exchange(set, true)) {
    logDebug("Effect {} On", fade.name);
    Effctobj->color = fade.color;
    alpha = 0;
  }
  if (!Effs) {
    alpha += fade.rate * deltaTime();
    Effs = alpha >= 1;
    return;
  }
  alpha -= fade.rate * deltaTime();
  if (alpha > 0) return;
  fade.running = set = Effs = false;
  alpha = 0;
  Effctobj->setActive(false);
  logDebug("Effect {} Off", fade.name);
  startRoutine(effectsec());
}

Routine Story::effectsec() {
  co_await seconds(kPauseAfterAFade);
  // Moves on without a tap, but Nextfun still holds to the row's delay: a fade at rate 2 and the
  // pause take about 1.2 seconds, so a row with a delay of 3000 stays until a tap.
  Nextfun();
}

void Story::stepShake(const Shake& shake) {
  if (!std::exchange(set, true)) logDebug("Effect {} On", shake.name);
  const float direction = trigger ? -1 : 1;
  shake.move(direction * kShakeSpeed * deltaTime());
  if (direction * shake.x() <= kShakeReach) return;
  trigger = !trigger;
  // A lone shake starts to the right: turns 1, 3 and 5 come beyond 0.08 and turns 2 and 4 beyond
  // -0.08, so the fifth leaves the group on the right for stepReturn.
  if (++shake.turns < kShakeTurns) return;
  shake.turns = 0;
  shake.shaking = trigger = false;
  shake.returning = true;
}

void Story::stepReturn(const Shake& shake) {
  shake.shaking = false;
  if (std::abs(shake.x()) > kNearRest) {
    return shake.move(moveTowards(shake.x(), 0, kShakeSpeed * deltaTime()) - shake.x());
  }
  // Clearing set lets taps through again; unlike a fade, a shake does not call Nextfun itself.
  shake.returning = set = false;
  // Setting the exact rests removes the last offset of up to 0.05 and any rounding left by the
  // frame steps.
  for (const Shaken& shaken : shake.objects) shaken.object.position = shaken.rest;
  logDebug("Effect {} Off", shake.name);
}

}  // namespace game
