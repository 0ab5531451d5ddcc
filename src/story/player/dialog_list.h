#pragma once

#include "core/game.h"

namespace game {

/// Every dialog box of the running story, newest first.
class Story_ContentManager : public Component {
 public:
  /// Puts a box on top and gives it the arrow. The one that it replaces there is dimmed.
  void Set_FirstlocOnObj(Object& obj);

  Color olderTint;
  Ref<Object> DownArrow;
};

}  // namespace game
