#pragma once

#include "core/game.h"

namespace game {

/// The veil of night over the lobby, by the device's clock. It only fades, minute by minute, if it was
/// created within the hour of dusk or of dawn.
class EveningSc : public Component {
 public:
  /// Takes the colour that the hour `a` of dusk or dawn has at the present minute.
  void LightChange(int a);

 private:
  void onCreate() override;
  void onFrame() override;

  Ref<SpriteRenderer> DayImage;
  int Today_H = 0;  ///< The hour of its creation.
  int Today_M = 0;  ///< The minute of the last light change.
};

}  // namespace game
