/*
 * Plays one of two roles, chosen by `iType`: a trail drops a particle at the pointer about every
 * tenth of a second, and a spark destroys itself after five seconds. `fTimer` is the time since
 * the last particle in the first role and the age in the second.
 */
#include "core/shell/pointer_trail.h"

namespace game {
namespace {

constexpr float kSparkLife = 5;
constexpr float kSparkInterval = 0.1f;

}  // namespace

COMPONENT(Test) { FIELD(iType); }

void Test::onCreate() {
  if (iType != kTrail) return;
  CanvasTrans = findObject("Canvas")->child("ParticleTrans");
  releaseUnusedResources();
}

void Test::onFrame() {
  fTimer += deltaTime();
  if (iType == kSpark && fTimer >= kSparkLife) return object().destroy();
  if (iType != kTrail || fTimer < kSparkInterval) return;
  // Set to zero instead of reduced by the interval, so a long frame yields one particle and not
  // several.
  fTimer = 0;
  placeAtScreenPoint(*instantiate("delfolder/Particle", *CanvasTrans), input().pointer);
}

void Test::onDrag(Vec2 point, Vec2) { placeAtScreenPoint(object(), point); }

}  // namespace game
