#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserSnsLogin;
struct CReqUserSnsRegist;
}  // namespace Request

class Popup_Coupon;
class PopupManager;
class UserData;
struct SignInProvider;

/// The sign-in popup, with four boards: the title's sign-in choice, the warning to a guest, the linking of a
/// sign-in to a guest's account, and the coupon entry.
class Popup_S : public Component {
 public:
  void LoginButtonSet();
  void GuestLoginWarning();
  void PassLogin();
  void BackGuest();
  void BackLogin();
  void onCoupon();
  void onConnectdiff();
  /// Hides the four boards.
  void ExitFunc();
  void Exitthis();
  /// Leads back to the choice after a sign-in that has nothing behind it.
  void tapDimmer();

  // Signing in.
  void GGlogin();
  void IPlogin();
  void TWlogin();
  void FBlogin();
  void LoginCompleteWithCompose(const std::string& userId);
  void RecvSnsLogin(const Request::CReqUserSnsLogin& data);

  // Linking.
  void GGLogin_2();
  void IPLogin_2();
  void TWlogin_2();
  void SnsRegistCompleteWithCompose(const std::string& userId);
  void RecvSnsRegist(const Request::CReqUserSnsRegist& data);
  void connectMes(int value);
  void testing() { connectMes(0); }

  Ref<Object> BlackBoard, Func_Login, GusetLoginWarning, Connectelse;
  Ref<Object> andicon, iponicon, elsegoogle, elseGameCenter;
  Ref<Popup_Coupon> Coupon;
  Ref<Text> Login, Login2, warning1, warning2, warning3, Guest, OK;

 private:
  /// Takes the account's id.
  using SignedIn = std::function<void(const std::string&)>;

  void onStart() override;
  void dim();
  void signIn(const SignInProvider& provider, SignedIn signedIn);
  void link(const SignInProvider& provider, SignedIn signedIn);
  void authenticate(const SignInProvider& provider, SignedIn signedIn,
                    std::function<void(const std::string&)> failed);
  void sendLogin(int type, const std::string& id);
  void sendLink(int type, const std::string& id);

  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<UserData> userData{"UserData"};
  bool dimmerLeadsBack_ = false;
};

}  // namespace game
