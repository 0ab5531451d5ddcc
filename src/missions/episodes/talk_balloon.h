#pragma once

#include "core/game.h"

namespace game {

class SoundManager;

/// Something that a character says on the page of a running episode. It rises as newer ones come.
class Mission_TalkBallon : public Component {
 public:
  /// Shows the interface text `comment`, or for 0 the picture `img`; `emotion` adds an emote.
  void setTalkBallonData(int comment, int emotion, int img, std::string_view voice);
  /// One place up; from the top place, away.
  void moveupOrder();

  Ref<Text> Txt;
  Ref<Image> iconimg;
  Ref<Object> Trans;
  float Destination = 0;

 private:
  void onFrame() override;

  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
