/*
 * Runs the sign-in popup: its boards for login, guest warning, linking and coupons, and the
 * sign-in clients behind the buttons. Signing in and linking share authenticate(), and differ in
 * the request they send and in the alerts they raise. A successful login goes on to PopupManager,
 * which loads the account, while linking ends in an alert. The dimmer, BlackBoard, is switched
 * separately from the popup, so that it can stay up while the popup is hidden.
 */
#include "core/shell/account/sign_in_popup.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/account/identity.h"
#include "core/shell/popup_hub.h"
#include "market/coupons/coupon_entry.h"
#include "platform/device.h"

namespace game {

using platform::PlatformKind;
using platform::SignInService;

/// The alerts for the kinds of failure that a sign-in client reports. A kind without one counts as `other`.
struct FailureAlerts {
  // Left empty, that kind of failure falls through to the next test in alertFor() and in the end
  // to `other`.
  std::optional<AlertType> badToken, cancelled;
  AlertType other = kAlertOk;
};

/// A sign-in client, and what the player is told when it fails.
struct SignInProvider {
  SignInService service;
  FailureAlerts signingIn, linking;
};

namespace {

// No kinds are set for signing in, so any failure there shows the client's own error text with the
// kAlertGameServices button.
constexpr SignInProvider kGameServices{
    .service = SignInService::kGameServices,
    .signingIn = {.other = kAlertGameServices},
    .linking = {.cancelled = kAlertOk, .other = kAlertGameServices},
};
constexpr SignInProvider kLocalPlayer{
    .service = SignInService::kLocalPlayer,
    .linking = {.cancelled = kAlertOk},
};
constexpr SignInProvider kSocialNetwork{
    .service = SignInService::kSocialNetwork,
    .signingIn = {.badToken = kAlertSocialAppThenSignIn, .cancelled = kAlertBackToSignIn},
    .linking = {.badToken = kAlertSocialApp, .cancelled = kAlertOk},
};

constexpr int kSignInTitle = 80168, kGuestWarning = 80153, kGuestLabel = 80152, kLinkAdvice = 80163;
constexpr int kLinkedText = 80164, kLinkFailedText = 80165;
constexpr int kBadTokenText = 900000034, kCancelledText = 100000009;

struct Alert {
  std::string text;
  AlertType type;
};

// Sorts a failure by words in the client's error text, in exact case. For kSocialNetwork signing
// in, "401 cancelled" counts as a bad token, because that test comes first; "cancelled" alone
// gives kAlertBackToSignIn. An error without these words is shown as it is, and an empty one stays
// empty, which the callers take as nothing to show.
Alert alertFor(const std::string& error, const FailureAlerts& alerts) {
  const auto mentions = [&](std::string_view word) { return error.find(word) != std::string::npos; };
  if (alerts.badToken && (mentions("token") || mentions("401"))) {
    return {uiText(kBadTokenText), *alerts.badToken};
  }
  if (alerts.cancelled && (mentions("Authorize") || mentions("cancelled"))) {
    return {uiText(kCancelledText), *alerts.cancelled};
  }
  return {error, alerts.other};
}

/// Each phone shows its own platform's button; any other device shows both.
void showForPlatform(Object& androidButton, Object& iPhoneButton) {
  androidButton.setActive(device().kind() != PlatformKind::kIPhone);
  iPhoneButton.setActive(device().kind() != PlatformKind::kAndroid);
}

}  // namespace

COMPONENT(Popup_S) {
  FIELD(BlackBoard);
  FIELD(Func_Login);
  FIELD(GusetLoginWarning);
  FIELD(Connectelse);
  FIELD(Coupon);
  FIELD(andicon);
  FIELD(iponicon);
  FIELD(elsegoogle);
  FIELD(elseGameCenter);
  FIELD(Login);
  FIELD(Login2);
  FIELD(warning1);
  FIELD(warning2);
  FIELD(warning3);
  FIELD(Guest);
  FIELD(OK);
  HANDLER(PassLogin);
  HANDLER(BackGuest);
  HANDLER(Exitthis);
  HANDLER(tapDimmer);
  HANDLER(GGlogin);
  HANDLER(IPlogin);
  HANDLER(TWlogin);
  HANDLER(FBlogin);
  HANDLER(GGLogin_2);
  HANDLER(IPLogin_2);
  HANDLER(TWlogin_2);
  CALLBACK(RecvSnsLogin);
  CALLBACK(RecvSnsRegist);
}

void Popup_S::onStart() {
  setUiText(Login, kSignInTitle);
  setUiText(Login2, kSignInTitle);
  setUiText(warning1, kGuestWarning);
  setUiText(warning2, kGuestWarning);
  setUiText(warning3, kLinkAdvice);
  setUiText(Guest, kGuestLabel);
  setUiText(OK, kTextOk);
}

// The boards

void Popup_S::LoginButtonSet() {
  setActive(true);
  showForPlatform(*andicon, *iponicon);
  Func_Login->setActive(true);
}

// ExitFunc() hides this board as well, so it has to run first.
void Popup_S::GuestLoginWarning() {
  ExitFunc();
  GusetLoginWarning->setActive(true);
}

void Popup_S::PassLogin() { popupManager->NextScene(); }

void Popup_S::BackGuest() {
  ExitFunc();
  LoginButtonSet();
}

// Reopens the popup after dim(). The boards were not touched meanwhile, so the one that was open
// is on show again.
void Popup_S::BackLogin() {
  dimmerLeadsBack_ = false;
  BlackBoard->setActive(false);
  setActive(true);
}

void Popup_S::onCoupon() {
  BlackBoard->setActive(true);
  Coupon->setData();
  setActive(true);
}

void Popup_S::onConnectdiff() {
  BlackBoard->setActive(true);
  Connectelse->setActive(true);
  showForPlatform(*elsegoogle, *elseGameCenter);
  setActive(true);
}

// Hides the boards but leaves the popup itself and the dimmer as they are, so that another board
// can follow.
void Popup_S::ExitFunc() {
  for (const Ref<Object>& board : {Func_Login, GusetLoginWarning, Connectelse}) board->setActive(false);
  Coupon->setActive(false);
  releaseUnusedResources();
}

// Closes everything, the hub's popup and the dimmer included.
void Popup_S::Exitthis() {
  popupManager->PopupOFF();
  BlackBoard->setActive(false);
  ExitFunc();
  setActive(false);
}

// Hides the popup while a sign-in client has the screen. Whoever calls this must see that the
// dimmer is taken down again, on success and on failure.
void Popup_S::dim() {
  BlackBoard->setActive(true);
  setActive(false);
}

// Only FBlogin() sets the flag and BackLogin() clears it, so a tap during another sign-in does
// nothing.
void Popup_S::tapDimmer() {
  if (dimmerLeadsBack_) BackLogin();
}

// The result can arrive after the popup is gone. The callbacks hold a plain `this`, so they may
// run only after `self` has been checked.
void Popup_S::authenticate(const SignInProvider& provider, SignedIn signedIn,
                           std::function<void(const std::string&)> failed) {
  device().signIn(provider.service).authenticate([=, self = Ref(this)](const platform::SignInResult& result) {
    if (self) guarded(*self, [&] { result.success ? signedIn(result.accountId) : failed(result.error); });
  });
}

// Signing in

void Popup_S::GGlogin() {
  signIn(kGameServices, std::bind_front(&Popup_S::sendLogin, this, kLoginGameServices));
}
void Popup_S::IPlogin() {
  signIn(kLocalPlayer, std::bind_front(&Popup_S::sendLogin, this, kLoginLocalPlayer));
}
void Popup_S::TWlogin() { signIn(kSocialNetwork, std::bind_front(&Popup_S::LoginCompleteWithCompose, this)); }
void Popup_S::LoginCompleteWithCompose(const std::string& userId) { sendLogin(kLoginSocialNetwork, userId); }

// Starts no sign-in client: it only dims the screen, and a tap on the dimmer leads back.
void Popup_S::FBlogin() {
  dim();
  dimmerLeadsBack_ = true;
}

void Popup_S::signIn(const SignInProvider& provider, SignedIn signedIn) {
  dim();
  // `provider` is captured by reference and read when the result arrives, so it must outlive this
  // call, as the constants above do.
  authenticate(provider, std::move(signedIn), [this, &provider](const std::string& error) {
    const auto [text, type] = alertFor(error, provider.signingIn);
    // For these two alert types the popup stays hidden behind the alert. With any other type, or
    // with no text and so no alert, it comes back at once; otherwise the player would be left with
    // an empty screen.
    const bool alertLeadsBack =
        !text.empty() && (type == kAlertSocialAppThenSignIn || type == kAlertBackToSignIn);
    BlackBoard->setActive(false);
    setActive(!alertLeadsBack);
    if (!text.empty()) popupManager->Func_Alt(text, type);
  });
}

// The dimmer from signIn() stays up until the reply has been handled.
void Popup_S::sendLogin(int type, const std::string& id) {
  send(Message::CUserSnsLogin{.type = type, .id = id}, *this, "RecvSnsLogin");
}

void Popup_S::RecvSnsLogin(const Request::CReqUserSnsLogin& data) {
  // Results 0 and 1 both go on to the login, where an empty userinfo can still stop it. Any other
  // result reopens the boards.
  if (data.RESULT == 0 || data.RESULT == 1) {
    popupManager->NextSceneSNSLogin(data);
  } else {
    BackLogin();
  }
}

// Linking

void Popup_S::GGLogin_2() {
  link(kGameServices, std::bind_front(&Popup_S::sendLink, this, kLoginGameServices));
}
void Popup_S::IPLogin_2() {
  link(kLocalPlayer, std::bind_front(&Popup_S::sendLink, this, kLoginLocalPlayer));
}
void Popup_S::TWlogin_2() {
  link(kSocialNetwork, std::bind_front(&Popup_S::SnsRegistCompleteWithCompose, this));
}
void Popup_S::SnsRegistCompleteWithCompose(const std::string& userId) {
  sendLink(kLoginSocialNetwork, userId);
}

// Exitthis() also takes the dimmer down, so dim() has to come after it.
void Popup_S::link(const SignInProvider& provider, SignedIn signedIn) {
  Exitthis();
  dim();
  authenticate(provider, std::move(signedIn), [this, &provider](const std::string& error) {
    // Clears the dimmer and the hub's popup before the alert is raised; the other way round,
    // PopupOFF() would follow Func_Alt(). An empty error closes without a word.
    Exitthis();
    const auto [text, type] = alertFor(error, provider.linking);
    if (!text.empty()) popupManager->Func_Alt(text, type);
  });
}

void Popup_S::sendLink(int type, const std::string& id) {
  send(Message::CUserSnsRegist{.type = type, .id = id}, *this, "RecvSnsRegist");
}

void Popup_S::RecvSnsRegist(const Request::CReqUserSnsRegist& data) {
  connectMes(data.RESULT);
  // The login type changes only if the reply lists an account, and the first one counts.
  if (!data.userSNS.empty()) userData->setlogintype(data.userSNS.front().snstype);
}

void Popup_S::connectMes(int value) {
  // Takes down the dimmer that link() put up, so that it does not outlast the alert.
  BlackBoard->setActive(false);
  popupManager->Func_Alt(uiText(value == 0 ? kLinkedText : kLinkFailedText), kAlertOk);
}

}  // namespace game
