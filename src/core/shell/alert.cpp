/*
 * Shows a message with the button or buttons that fit it, and carries out what each button stands
 * for. The two `setData` overloads share `prepare` and then pick the buttons, one from an alert
 * type and the other from the number of the text. An alert's handlers destroy its object or quit
 * the game, while `Exitbut` and `Logout` only hide the notice box, because that one object is used
 * again.
 */
#include "core/shell/alert.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/account/identity.h"
#include "core/shell/account/sign_in_popup.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "core/shell/store_pages.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace game {

COMPONENT(NoticeSc) {
  FIELD(Notice);
  FIELD(Value);
  FIELD(Ok);
  FIELD(Ok2);
  FIELD(Ok3);
  OPTIONAL_FIELD(Ok4);
  FIELD(blackboard);
  FIELD(okbutton);
  FIELD(Exitbutton);
  FIELD(logoutbut);
  OPTIONAL_FIELD(exitbutton2);
  OPTIONAL_FIELD(UPdate);
  OPTIONAL_FIELD(Twbut);
  OPTIONAL_FIELD(backbut);
  OPTIONAL_FIELD(Outtwbut);
  OPTIONAL_FIELD(GooglesetBut);
  HANDLER(stExitbut);
  HANDLER(gameExitbut);
  HANDLER(Restart);
  HANDLER(Upbut);
  HANDLER(setTwbut);
  HANDLER(backlogin);
  HANDLER(outtwbut);
  HANDLER(Googleset);
  HANDLER(Exitbut);
  HANDLER(Logout);
}

Object& alertCanvas() { return *findObject("ServerMessgeBox")->child("Canvas"); }

void dismissAlerts() {
  for (const Ref<Object>& alert : alertCanvas().children()) {
    if (!alert->get<NoticeSc>()->endsTheGame()) alert->destroy();
  }
}

void NoticeSc::prepare() {
  blackboard->setActive(true);
  // The fixed labels are set once per object, since the notice box comes through here each time it
  // opens.
  if (std::exchange(BaseTxtSet, true)) return;
  setUiText(Notice, kTextNotice);
  for (const Ref<Text>& label : {Ok, Ok2, Ok3, Ok4}) {
    if (label) setUiText(label, kTextOk);
  }
}

void NoticeSc::setData(const std::string& value, int type) {
  prepare();
  type_ = type;
  Value->setText(value);
  // The order must follow `AlertType`, whose value is the index: type 3, `kAlertUpdate`, leaves
  // only `UPdate` active. A type outside 0 to 7 leaves the buttons as they were.
  const std::array buttonByType{okbutton, Exitbutton, logoutbut, UPdate,
                                Twbut,    backbut,    Outtwbut,  GooglesetBut};
  if (type >= 0 && type < std::ssize(buttonByType)) {
    for (const Ref<Object>& button : buttonByType) button->setActive(button == buttonByType[type]);
  }
  setActive(true);
}

void NoticeSc::setData(int valueNum) {
  if (object().active()) return;
  prepare();
  valueNum_ = valueNum;
  setUiText(Value, valueNum);
  // A question gets the cancel button and its own confirming button, and any other text gets
  // `okbutton` alone. 80011, for instance, shows `exitbutton2` and `Exitbutton`.
  const bool question = valueNum == kQuitQuestion || valueNum == kLogoutQuestion;
  okbutton->setActive(!question);
  exitbutton2->setActive(question);
  Exitbutton->setActive(valueNum == kQuitQuestion);
  logoutbut->setActive(valueNum == kLogoutQuestion);
  setActive(true);
}

void NoticeSc::onPause(bool) { logDebug("{:!<48}", ""); }

void NoticeSc::stExitbut() { object().destroy(); }
void NoticeSc::gameExitbut() { device().quit(); }

void NoticeSc::Restart() {
  sceneData->BackScene();
  stExitbut();
}

void NoticeSc::Upbut() {
  openGameStorePage();
  device().quit();
}

void NoticeSc::setTwbut() {
  openSocialAppStorePage();
  backlogin();
}

void NoticeSc::backlogin() {
  popupManager->popup_S->setActive(true);
  stExitbut();
}

void NoticeSc::outtwbut() {
  openSocialAppStorePage();
  stExitbut();
}

void NoticeSc::Exitbut() {
  blackboard->setActive(false);
  setActive(false);
}

void NoticeSc::Logout() {
  Exitbut();
  sceneData->BackScene();
  // A guest loses every stored setting. Any other login type only has its identity emptied, so the
  // volumes and the marks of `showTutorialOnce` remain, and the next tap on the title opens the
  // sign-in popup.
  if (userData->getlogintype() == kLoginGuest) {
    settings().deleteAll();
  } else {
    settings().setString(kIdentityKey, "");
  }
  popupManager->Func_ClearDaily();
}

}  // namespace game
