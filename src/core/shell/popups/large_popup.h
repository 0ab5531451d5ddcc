#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserMail;
}

class Mail;
class Popup_BattlePopup;
class Popup_BattlePopupLocked;
class Popup_Cardup;
class Popup_Favor;
class Popup_Infomation;
class Popup_L_Story;
class Popup_L_StoryEnd;
class Popup_Mission;
class Popup_Option;
class Popup_UserInfo;
class PopupManager;
class ReadMail;
class SoundManager;
class Story;
class UserData;
struct StoryPageData;

/// The large popup: a frame that shows one of its pages at a time, and through which every page closes.
class Popup_L : public Component {
 public:
  /// Shows the frame with its dimmer and its close button.
  void AddOnButtons();
  void OptionButtonSet();
  void MailButtonSet(const Request::CReqUserMail& data);
  void FavorButtonSet();
  void InfoButtonSet();
  void UserInfoButtonSet();
  void StoryNeedsButtonSet(const StoryPageData& story);
  void StoryEndButtonSet(int storynumber, int nextstoryidx, int nextstring, int storytype, Story& Sc);
  void BattlePopupSet(int area);
  void BattleLockedPopupSet(int area);
  void Cardupset(int type, int cardnumber);
  void MissionPopupset(int Missionidx);
  void PercentSheet();

  /// Hides every page.
  void ExitFunc();
  void Exitthis();
  void NosoundExitthis();

  // The account buttons of the options page.
  void logout();
  void Coupon();
  void ConnectDiff();
  void sendEmail();
  /// Percent-encodes UTF-8 text; a blank becomes "%20".
  static std::string EscapeURL(std::string_view url);

  Ref<Object> BlackBoard, Exitbutton;
  Ref<Object> pages;  ///< The parent of all pages.
  Ref<Popup_Option> Func_Option;
  Ref<Mail> Func_Mail;
  Ref<Popup_Favor> Func_Favor;
  Ref<Popup_Infomation> Func_Info;
  Ref<Popup_UserInfo> Func_UserInfo;
  Ref<Popup_L_Story> Func_Story;
  Ref<Popup_L_StoryEnd> Func_StoryEnd;
  Ref<Popup_BattlePopup> Func_BattlePopup;
  Ref<Popup_BattlePopupLocked> Func_BattleLockedPopup;
  Ref<Popup_Cardup> Func_CardUpPopup;
  Ref<Popup_Mission> Func_MissionPopup;
  Ref<Object> Func_PercentSheet, Func_Skip;
  Ref<ReadMail> readmailobj;

 private:
  Found<UserData> userData{"UserData"};
  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
