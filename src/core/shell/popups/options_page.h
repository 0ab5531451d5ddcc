#pragma once

#include "core/game.h"

namespace game {

class SoundManager;
class UserData;

/// The options: the volumes, the push switch and the account. Its buttons are handled by the large popup.
class Popup_Option : public Component {
 public:
  void setOption();
  void setValueChange();

  Ref<Text> Title, Nick, PlayerID, LoginNotice, Version;
  Ref<Text> Button1, Button2, Button3, Button4, Button5, Button6;
  Ref<Image> loginimg;
  Ref<Toggle> toggle;
  Ref<Slider> sliderbgm, sliderse, slidervoice;
  Ref<Object> CouponButton;

 private:
  struct Volume {
    Slider& slider;
    AudioSource& channel;
    const char* key;
  };

  void onFrame() override;
  std::array<Volume, 3> volumes() const;
  void showAccount();

  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
