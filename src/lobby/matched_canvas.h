#pragma once

#include "core/game.h"

namespace game {

class SceneData;

/// Fits a canvas to the screen's shape. Gives the registry, which knows that shape, if there is one.
Ref<SceneData> matchToScreen(const Object& canvas);

/// Does that for a canvas which has no controller to do it.
class Canvas_First : public Component {
  void onCreate() override { matchToScreen(object()); }
};

}  // namespace game
