#pragma once

#include <random>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

/// Sparks on a canvas, born anywhere in the object's rectangle. Each takes `color` at its birth.
class ParticleSystem : public Graphic {
 public:
  ParticleSystem() { takesTaps = false; }

  Sprite sprite;
  Blend blend = Blend::kAlpha;
  bool autoplay = true;  ///< Plays whenever it is shown.
  bool enabled = true;   ///< While false, every spark holds still and none is born.
  int burst = 0;         ///< Born at once on `play`.
  float rate = 0;        ///< Born each second while playing.
  // Each of these is a range: "least,most".
  Vec2 life{0.8f, 1.4f};
  Vec2 speed{60, 240};
  Vec2 direction{0, 360};  ///< Degrees, counter-clockwise from the right.
  Vec2 diameter{16, 40};
  Vec2 spin{0, 0};  ///< Degrees a second.

  void play();
  /// No more are born; those in flight live on.
  void stop() { playing_ = false; }
  void restart();

  void draw(Painter& painter, const Rect& rect) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, diameter, spin;
    Color color;
  };

  void onShown() override;
  void onHidden() override;
  void onFrame() override;
  void emit();

  std::vector<Particle> particles_;
  /// Its own source, so that decoration never changes what the game draws by lot.
  std::minstd_rand random_;
  float owed_ = 0;
  bool playing_ = false;
};

}  // namespace engine
