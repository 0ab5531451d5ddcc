#pragma once

#include "core/game.h"

namespace game {

class PopupManager;
class SceneData;
class UserData;

/// The album screen: one entry for each artwork, obtained or not.
class Canvas_Album : public Component {
 public:
  /// Redraws the entries that have been obtained or lost since they were last redrawn.
  void stateChange();
  void delData();

  Ref<Object> Parent;
  Ref<Text> albumText;

 private:
  void onCreate() override;
  void Load_CardData();
  void draw(int position);

  Found<SceneData> sceneData{"SceneData"};
  Found<UserData> userData{"UserData"};
  Found<PopupManager> popupManager{"PopupCanvas"};
};

}  // namespace game
