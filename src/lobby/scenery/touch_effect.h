#pragma once

#include "core/game.h"

namespace game {

/// Plays an effect wherever the player presses. The first one lasts for the whole run.
class Canvas_TouchEffect : public Component {
 public:
  std::string TouchEffect;  ///< The effect's template.

 private:
  void onCreate() override;
  void onFrame() override;
};

/// One such effect; it removes itself.
class TouchEffect : public Component {
 public:
  Ref<Animator> animator;

 private:
  void onFrame() override;
};

}  // namespace game
