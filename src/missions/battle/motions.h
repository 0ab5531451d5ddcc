#pragma once

#include "core/game.h"

namespace game {

/// One frame of a picture that swells and fades away; both rates are per second. Whether it is gone.
bool swellAndFade(Image& picture, Vec2 growth, float fade);

/// Makes a picture that was hit flinch: it turns red, jerks left, then right, and comes back to rest.
/// It turns only once it is past a stop, so it swings wider than the stops lie.
class Shake {
 public:
  Shake(float left, float right, float rest) : stops_{left, right, rest} {}

  void start() { next_ = 0; }
  void step(Image& picture);
  void stop(Image& picture);

 private:
  static constexpr int kRightStop = 1, kStops = 3;

  std::array<float, kStops> stops_;
  int next_ = kStops;
};

}  // namespace game
