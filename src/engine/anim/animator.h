#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class AnimationController;

/// Plays a keyframed animation on its object and that object's children, from the start each time it is
/// shown.
class Animator : public Component {
 public:
  bool enabled = true;

  /// Loads the controller at `path` and starts it over; an empty path leaves none.
  void setController(const std::string& path);
  /// Time played over the animation's length; it goes on rising past 1.
  float normalizedTime() const;

 private:
  void onShown() override;
  void onHidden() override;
  void onFrame() override;
  void apply();

  std::shared_ptr<AnimationController> controller_;
  float time_ = 0;
  /// For each track that moves something, how far it has moved it so far.
  std::vector<float> offsets_;
};

}  // namespace engine
