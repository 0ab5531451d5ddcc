/*
 * Fills the options page from the current state and carries the player's changes back. The volumes
 * are polled: each frame compares the sliders with the audio channels, then stores and applies
 * what differs. Both directions go through volumes(), which ties a slider to its channel and its
 * settings key. The push switch reports through its handler instead.
 */
#include "core/shell/popups/options_page.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/account/identity.h"
#include "core/shell/account/platform_setup.h"
#include "core/shell/sound_manager.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace game {
namespace {

constexpr int kNicknameLabel = 80194;

struct SignInKind {
  int loginType;
  const char* icon;
  int text;
};

// Icon and text id for the account line, looked up by login type in showAccount. A login type
// without a row here keeps whatever icon and text the page already has.
constexpr SignInKind kSignInKinds[] = {
    {kLoginGuest, "LoginIcon/guest", 80160},
    {kLoginGameServices, "LoginIcon/googleplay", 900000031},
    {kLoginLocalPlayer, "LoginIcon/Gamecenter", 900000030},
    {kLoginFacebook, "LoginIcon/facebook", 80162},
    {kLoginSocialNetwork, "LoginIcon/Twitter", 80161},
};

}  // namespace

COMPONENT(Popup_Option) {
  FIELD(Title);
  FIELD(Nick);
  FIELD(PlayerID);
  FIELD(LoginNotice);
  FIELD(Version);
  FIELD(Button1);
  FIELD(Button2);
  FIELD(Button3);
  FIELD(Button4);
  FIELD(Button5);
  FIELD(Button6);
  FIELD(loginimg);
  FIELD(toggle);
  FIELD(sliderbgm);
  FIELD(sliderse);
  FIELD(slidervoice);
  FIELD(CouponButton);
  HANDLER(setValueChange);
}

void Popup_Option::setOption() {
  const std::pair<Ref<Text>, int> labels[] = {{Title, 80016},   {Button1, 80025}, {Button2, 80027},
                                              {Button3, 80175}, {Button4, 80154}, {Button5, 80181},
                                              {Button6, 80182}};
  for (const auto& [label, id] : labels) setUiText(label, id);
  toggle->setOn(pushEnabled());
  // The sliders take over the channels' volumes before the page is shown. Otherwise onFrame would
  // take an old slider position for a change and overwrite the stored volume.
  for (const Volume& volume : volumes()) volume.slider.setValue(volume.channel.volume());
  showAccount();
  Version->setText("Talvorine : " + device().version());
  if (device().kind() == platform::PlatformKind::kIPhone) CouponButton->setActive(false);
  setActive(true);
}

void Popup_Option::showAccount() {
  Nick->setText(uiText(kNicknameLabel) + " : " + userData->Get_UserNick());
  PlayerID->setText(userData->get_UserId());
  const auto* kind = std::ranges::find(kSignInKinds, userData->getlogintype(), &SignInKind::loginType);
  if (kind == std::end(kSignInKinds)) return;
  loginimg->setSprite(kind->icon);
  setUiText(LoginNotice, kind->text);
}

void Popup_Option::setValueChange() { setPushEnabled(toggle->isOn()); }

void Popup_Option::onFrame() {
  for (const auto& [slider, channel, key] : volumes()) {
    // Skipping equal values keeps the settings from being written in every frame. A slider dragged
    // from 0.5 to 0.8 stores 0.8 under its key and then sets the channel.
    if (channel.volume() == slider.value()) continue;
    settings().setFloat(key, slider.value());
    channel.setVolume(slider.value());
  }
}

// The entries hold references, so a const Volume still changes the real slider and channel. All
// three sliders and channels must be bound before this is called.
std::array<Popup_Option::Volume, 3> Popup_Option::volumes() const {
  return {{{*sliderse, *sound->SFX, kEffectVolumeKey},
           {*sliderbgm, *sound->BgSpeaker, kMusicVolumeKey},
           {*slidervoice, *sound->CharSpeaker, kVoiceVolumeKey}}};
}

}  // namespace game
