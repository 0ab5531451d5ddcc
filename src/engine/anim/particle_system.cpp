/*
 * Emits, moves and draws short-lived sprites born at random places in the object's rectangle. Each
 * frame ages the living, removes those past their life and then adds new ones while playing. The
 * births due are counted in owed_, which both the burst and the steady rate feed.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/component_type.h"
#include "engine/shortcuts.h"

namespace engine {

COMPONENT(ParticleSystem) {
  FIELD(sprite);
  FIELD(color);
  choice("blend", &Self::blend, {"alpha", "add"});
  FIELD(autoplay);
  FIELD(burst);
  FIELD(rate);
  FIELD(life);
  FIELD(speed);
  FIELD(direction);
  FIELD(diameter);
  FIELD(spin);
}

void ParticleSystem::play() {
  // Playing already means no second burst, which is why restart() stops first.
  if (std::exchange(playing_, true)) return;
  // The burst is born in the next onFrame, through the same loop as the steady rate.
  owed_ = burst;
}

void ParticleSystem::restart() {
  particles_.clear();
  stop();
  play();
}

void ParticleSystem::onShown() {
  if (autoplay) play();
}

void ParticleSystem::onHidden() {
  particles_.clear();
  stop();
}

void ParticleSystem::onFrame() {
  if (!enabled) return;
  const float elapsed = deltaTime();
  for (Particle& particle : particles_) {
    particle.age += elapsed;
    particle.position += particle.velocity * elapsed;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!playing_) return;
  // The fraction left over carries to the next frame: a rate of 50 over 0.03 seconds owes 1.5, so
  // one is born and 0.5 stays.
  for (owed_ += rate * elapsed; owed_ >= 1; --owed_) emit();
}

void ParticleSystem::emit() {
  const auto within = [this](Vec2 range) {
    return std::lerp(range.x, range.y, std::uniform_real_distribution<float>()(random_));
  };
  const Vec2 place = object().rect().at({within({0, 1}), within({0, 1})});
  // The x axis of a turned transform serves as the unit vector of that direction.
  const Vec2 heading = Transform::of(Vec2{0}, within(direction)).xAxis;
  particles_.push_back(
      {place, heading * within(speed), 0, within(life), within(diameter), within(spin), color});
}

void ParticleSystem::draw(Painter& painter, const Rect&) {
  constexpr float kFadeIn = 0.1f, kFadeOut = 0.5f;  // Shares of a particle's life.
  const Transform toScreen = painter.state.toScreen;
  for (const Particle& particle : particles_) {
    const float lived = particle.age / particle.life;
    // Rises to full over the first tenth of the life and falls over the second half: at 0.05 and
    // at 0.75 it is a half.
    const float presence = std::min({1.f, lived / kFadeIn, (1 - lived) / kFadeOut});
    painter.state.toScreen = toScreen * Transform::of(particle.position, particle.spin * particle.age);
    painter.picture(sprite, Rect::around(Vec2{0}, Vec2{particle.diameter}),
                    particle.color * Color{1, 1, 1, presence}, blend);
  }
}

}  // namespace engine
