#pragma once

#include "core/game.h"

namespace game {

class PopupManager;
class SceneData;
class UserData;

/// Which one button an alert has.
enum AlertType {
  kAlertOk,
  kAlertQuit,
  kAlertRelogin,
  kAlertUpdate,
  kAlertSocialAppThenSignIn,
  kAlertBackToSignIn,
  kAlertSocialApp,
  kAlertGameServices,
};

// The two texts that turn the notice box into a question.
inline constexpr int kQuitQuestion = 80011;
inline constexpr int kLogoutQuestion = 900000029;

/// A message with buttons. It serves both as an alert, made for one message and destroyed by its button, and
/// as the notice box, of which there is one.
class NoticeSc : public Component {
 public:
  /// As an alert.
  void setData(const std::string& value, int type);
  /// As the notice box, with an interface text. The message is dropped if the box is already up.
  void setData(int valueNum);
  /// Whether this is an alert whose only way on is out of the game.
  bool endsTheGame() const { return type_ == kAlertQuit || type_ == kAlertUpdate; }
  /// Whether this is the notice box, up with that interface text.
  bool shows(int valueNum) const { return object().active() && valueNum_ == valueNum; }

  void stExitbut();
  void gameExitbut();
  void Restart();
  void Upbut();
  void setTwbut();
  void backlogin();
  void outtwbut();
  void Googleset() { stExitbut(); }
  void Exitbut();
  void Logout();

  Ref<Text> Notice, Value, Ok, Ok2, Ok3, Ok4;
  Ref<Object> blackboard;
  Ref<Object> okbutton, Exitbutton, logoutbut;
  Ref<Object> exitbutton2;                                     ///< Cancels; only the notice box has it.
  Ref<Object> UPdate, Twbut, backbut, Outtwbut, GooglesetBut;  ///< Only an alert has these.
  bool BaseTxtSet = false;

 private:
  void onPause(bool paused) override;
  void prepare();

  Found<UserData> userData{"UserData"};
  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<SceneData> sceneData{"SceneData"};
  int type_ = kAlertOk;
  int valueNum_ = 0;
};

/// The parent of all alerts.
Object& alertCanvas();
/// Removes the alerts, except those that end the game: no return to the title gets round an update or
/// maintenance.
void dismissAlerts();

}  // namespace game
