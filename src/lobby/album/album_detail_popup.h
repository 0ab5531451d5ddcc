#pragma once

#include "core/game.h"

namespace game {

class SoundManager;
class UserData;

/// An album entry at full size, with its name and description.
class Popup_CardAlbumInfo : public Component {
 public:
  /// The strings are numbers: the artwork's, and the ids of two texts. Without `get`, a placeholder is shown.
  void Set_CardsAlbumInfo(const std::string& img, const std::string& Cardname, const std::string& Cardinfo,
                          bool get, UserData& Sc);
  void ExitCardInfo();

  Ref<Object> Blackboard;
  Ref<Image> Boardimg;
  Ref<Text> CardName, CardInfo;

 private:
  Found<SoundManager> soundManager{"SoundManager"};
};

}  // namespace game
