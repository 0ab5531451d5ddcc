#pragma once

#include "core/game.h"
#include "core/shell/alert.h"

namespace game {

namespace Request {
struct CReqDailyList;
struct CReqDailyReward;
struct CReqDeviceLogin;
struct CReqResult;
struct CReqServerTime;
struct CReqSpecialDailyList;
struct CReqSpecialDailyReward;
struct CReqSpecialEventList;
struct CReqUserAlbum;
struct CReqUserCard;
struct CReqUserCharacter;
struct CReqUserCostume;
struct CReqUserFloating;
struct CReqUserKeyword;
struct CReqUserMail;
struct CReqUserMapPlayComplate;
struct CReqUserMapPlayFailed;
struct CReqUserRewardCoupon;
struct CReqUserSnsList;
struct CReqUserSnsLogin;
struct CReqUserStory;
struct CReqUserTutorial;
struct LoginReply;
namespace Data {
struct UserCharacterRewardInfo;
}
}  // namespace Request

class BattleMode;
class BattleResult;
class CharLevelUpSc;
class Daily;
class EpReward;
class LodingCanvasSc;
class MainCanvasSc;
class Popup_BattleEndPopup;
class Popup_BattleSkip;
class Popup_CardAlbumInfo;
class Popup_CharOpen;
class Popup_Costume_PreFab;
class Popup_Events;
class Popup_L;
class Popup_Market;
class Popup_MonsterInvation;
class Popup_Notices;
class Popup_Reward;
class Popup_S;
class Poup_MissionPage;
class SceneData;
class SoundManager;
class SpecialDaily;
class Story;
class TutorialSc;
class UserData;
struct LevelupRewardData;

/// The tutorials. Each is shown once per install.
enum TutorialType {
  kCardTutorial,
  kCostumeTutorial,
  kEventTutorial,
  kLobbyTutorial,
  kMarketTutorial,
  kMissionTutorial,
  kBattleMapTutorial,
};

/// The one place from which popups are opened. It sits on "PopupCanvas", with the popups as its children.
class PopupManager : public Component {
 public:
  /// Replaces the popup canvas by a fresh one, so that no popup, cover, flag or cached row outlasts an
  /// account.
  static void rebuild();

  // Openers.
  void Func_LoginSet();
  void Func_Option();
  void Func_Notice();
  void Func_Mail(const Request::CReqUserMail& data);
  void Func_Favor();
  void Func_Info();
  void Func_Costume();
  void Func_UserInfo();
  void Func_Events(const Request::CReqSpecialEventList& data);
  void Func_Costume_PreFab(const Image& image, bool get, int Obj, int usechar, int type, bool Equip, int idx,
                           int amont);
  void Func_Album_PreFab(const std::string& imgstr, const std::string& Cardname, const std::string& Cardinfo,
                         bool Get, UserData& Sc);
  void Func_Story_EndPopup(int storynumber, int nextidx, int nextstring, int storytype, Story& Sc);
  void Func_Monster_Invasions(int monsterNumber, int monsterName, int monsterlevel, int monsterHp,
                              const std::string& sfx, int reward, int remaintime);
  void Func_BattlePopup(int areaNum);
  void Func_Popuplocked(int area);
  void Func_BattleEnd(bool result, int reward, BattleMode& Sc, int charnum);
  void BattlewinReward(const Request::CReqUserMapPlayComplate& data, int Charnum, Popup_BattleEndPopup& sc);
  void battleloseReward(const Request::CReqUserMapPlayFailed& data, int Charnum, Popup_BattleEndPopup& sc);
  void Func_Cardup(int type, int cardnumber);
  void Func_Mission(int Missionidx);
  void Func_MissionPage(int idx, int RemainTime, int charnum);
  void Func_DailyBoard(const Request::CReqDailyList& data);
  void Func_ClearDaily();
  void Func_Percent();
  void Buygoods(int idx, int type, int Gtype);
  void option_Coupon();
  void option_connetdiff();
  void OnTutorial(int type);
  /// Opens a tutorial unless this install has seen it.
  void showTutorialOnce(TutorialType type);
  void PopupOFF() { PopupOn = false; }

  /// Raises an alert with the button of an `AlertType`. Alerts stack.
  void Func_Alt(const std::string& value, int type);
  /// Shows an interface text in the notice box.
  void Func_Alt(int valueNum);

  // The login chain (account/popup_hub_login.cpp). Each reply asks for the next part of the player's state.
  void GuestLogin();
  void NextScene();
  void DeviceLoginSuccess(const Request::CReqDeviceLogin& data);
  void NextSceneSNSLogin(const Request::CReqUserSnsLogin& data);
  void recvTime(const Request::CReqServerTime& data);
  void OnuserCardSuccess(const Request::CReqUserCard& data);
  void OnusercharacterSuccess(const Request::CReqUserCharacter& data);
  void OnuserCostumeSuccess(const Request::CReqUserCostume& data);
  void OnuserStorySuccess(const Request::CReqUserStory& data);
  void OnuserFloatingSuccess(const Request::CReqUserFloating& data);
  void OnUserAlbumSuccess(const Request::CReqUserAlbum& data);
  void OnuserkeywordSuccess(const Request::CReqUserKeyword& data);
  void OnusertutorialSuccess(const Request::CReqUserTutorial& data);
  void recvlist(const Request::CReqUserSnsList& data);
  // The sign-in popup does these itself.
  void FBLogin() {}
  void TWLogin() {}
  void GooGleLogin() {}
  void GameCenterLogin() {}

  // The story page (story/list/popup_hub_story.cpp).
  void Func_Story_Popup(int storynumber, const std::string& title, int storytype);

  // Level-ups (lobby/level_up/popup_hub_level_up.cpp).
  void Oncharlevelup(const Request::Data::UserCharacterRewardInfo& data);
  void Func_Reward(const LevelupRewardData& data);
  void Func_NewChar(int charnum);
  /// Opens the popup for the head of the level-up queue. Each of them goes on from here as it closes, until
  /// the queue is empty and the lobby gets the screen back.
  void popLevelUp();
  /// The same, after logging the length of the queue.
  void showNextLevelUp();
  /// `popLevelUp` a second from now, when the curtain has opened.
  void waitLoadingUpFunc();

  // Daily rewards (market/daily/popup_hub_daily.cpp).
  void recvDaily(const Request::CReqDailyList& Dailydata);
  void recvDailyReward(const Request::CReqDailyReward& data);
  void recvsData(const Request::CReqSpecialDailyList& data);
  void recvRdData(const Request::CReqSpecialDailyReward& data);
  /// What follows the notices: the special board, the daily board, and then `endLoginBoards`.
  void showNextLoginBoard();
  void endLoginBoards();
  void DailyOn();

  // Coupons (market/coupons/popup_hub_coupon.cpp).
  void SendCouPon(const std::string& value);
  void recvCoupon(const Request::CReqUserRewardCoupon& data);
  /// The OK of the coupon's result panel.
  void click();

  bool PopupOn = false;                     ///< The busy flag: a popup or an overlay owns the screen.
  bool getrecv = false, moviedone = false;  ///< A stage skip's reply has come; its video has ended.
  bool Getif = false, Getif2 = false;       ///< The daily and the special board wait behind the notices.

  Ref<Popup_S> popup_S;
  Ref<Popup_L> popup_L;
  Ref<Popup_Notices> popup_Notices;
  Ref<Popup_Events> popup_Events;
  Ref<Popup_Costume_PreFab> popup_Costume_PreFab;
  Ref<Popup_CardAlbumInfo> popup_CardAlbumInfo;
  Ref<Popup_MonsterInvation> popup_MonsterInvation;
  Ref<Popup_Reward> popup_Reward;
  Ref<Popup_CharOpen> popup_CharOpen;
  Ref<Popup_BattleEndPopup> popup_BattleEndPopup;
  Ref<Poup_MissionPage> popup_MissionPage;
  Ref<EpReward> EpsodeReward;
  Ref<Popup_BattleSkip> popup_BattleSkip;
  Ref<Object> blackboard;
  Ref<Daily> DailyBoard;
  Ref<SpecialDaily> specialdayobj;
  Ref<Popup_Market> BuyItem;
  Ref<BattleResult> BattleReward;
  Ref<NoticeSc> NoticeAltobj;
  Ref<TutorialSc> tutorialobj;

  // The coupon's result panel.
  Ref<Object> couponobj, rewordbox2;
  Ref<Text> Enjitext, OK;
  Ref<ParticleSystem> particle;
  std::vector<Ref<CharLevelUpSc>> charlevelup;  ///< By slot.

 private:
  void onCreate() override;
  void onFrame() override;
  void openFromMenu(const std::function<void()>& open);
  bool acceptLogin(const Request::LoginReply& data, bool refused);
  bool refusedPart(const Request::CReqResult& data, int alsoFine = 0);
  void coverForLogin();
  Routine waitAndPop();
  void resumeLobby();

  Found<SceneData> sceneData{"SceneData"};
  Found<MainCanvasSc> mainCanvasSc{"MainCanvas"};
  Found<UserData> userData{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
  Found<LodingCanvasSc> lodingCanvas{"SceneLodingCanvas"};
  bool lobbyAwaitsLevelUps_ = false;  ///< A user level-up has paused the running lobby.
};

}  // namespace game
