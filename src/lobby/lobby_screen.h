#pragma once

#include "lobby/hidable_interface.h"

namespace game {

class Amity;
class Canvas_Mission;
class CharChangeSc;
class CheckNew;
class LodingCanvasSc;
class PopupManager;
class SceneData;
class SoundManager;
class StarChangeSc;
class UserData;

namespace Request {
struct CReqDeviceLogin;
struct CReqServerTime;
struct CReqSpecialEventList;
struct CReqUserCard;
struct CReqUserFloating;
struct CReqUserFloatingReward;
struct CReqUserMail;
struct CReqUserMapList;
struct CReqUserMonsterInvasion;
struct CReqUserPossessEpisode;
}  // namespace Request

/// The modes of `MainCanvasSc::Set_MainCanvas`: what is in front of the lobby.
enum LobbyMode {
  kModeLobby,
  kModeMenuScreen,  ///< The story list, the cards or the market.
  kModeAlbum,
  kModeCostume,
  kModeStory,
  kModeInvasion,
  kModeBattle,
  kModeMission,
  kModeKeyword,
  kModeCount
};

/// A floating reward bubble on show.
struct FloatingData {
  int slotnum = 0;
  int type = 0;  ///< The item id.
  int value = 0;
  Ref<Object> obj;
};

/// The lobby: the home screen, and the frame (header, menu, back button) of every other screen.
class MainCanvasSc : public HidableInterface {
 public:
  /// Shows and hides the groups for a `LobbyMode`; any other `Type` is the costume screen's.
  void Set_MainCanvas(bool value, int Type);
  /// Redraws the header.
  void setPointData();
  void refreshamity();
  void Charcheck();
  void costumeHideButton();

  void Button_Home();
  void Button_Story();
  void Button_Card();
  void Button_Market();
  void Button_Album();
  void Button_Costume();
  void Button_Mission();
  void Button_Mission_Office();
  void Button_Mission_Battle();
  void Button_Mission_Mission();
  void Button_Mail();
  void Button_Event();
  void Button_Faver();
  void Button_Option();
  void Button_Notice();
  void Button_Information();
  void Button_Userinfo();
  void Button_Necklace();
  void Button_Star();
  void Button_Hide();
  void RequesttoserverUserData();

  void UserDataSuccess(const Request::CReqDeviceLogin& devicelogin);
  void recvMail(const Request::CReqUserMail& data);
  void recvEvent(const Request::CReqSpecialEventList& data);
  void recvCardData(const Request::CReqUserCard& data);
  void recvBattle(const Request::CReqUserMapList& data);
  void recvBattleData(const Request::CReqUserMapList& data);
  void recvMission(const Request::CReqUserPossessEpisode& data);

  void recvTime(const Request::CReqServerTime& data);
  /// Shows `New3` while a special event runs.
  void eventcheck();
  /// Turns the background to day or night if the hour has just turned to 6 or 18.
  void BgChangeCheck();
  void InvasionCheck();
  void recvMosterinvasion(const Request::CReqUserMonsterInvasion& data);
  void EnemyInvasions(int remaintime);

  void requestToServerFloating();
  void FloatingData(const Request::CReqUserFloating& userFloating);
  /// Rebuilds the bubbles; one of the same item keeps its place.
  void Floating(const Request::CReqUserFloating& userFloating);
  void requestToServerClickFloating(int slot_no);
  void FloatingSuccess(const Request::CReqUserFloatingReward& userFloating);

  /// The lobby itself is in front, and its poll runs.
  bool OnLobby = false;
  /// The server hour at the last day and night check.
  int CheckTime24 = 0;
  std::vector<game::FloatingData> List_floating;

  // The groups of the screen modes.
  Ref<Object> StandingSpines, LeftButtons, RightButtons, Missionbut, MainUi, Mainbuttons, Neckless, Claud;
  Ref<Object> floating, talkbut, MissionButtons, BackButton, StoryMode, Keyword;

  Ref<CheckNew> New1, New2;  ///< The album's badge and the mailbox's.
  Ref<Object> New3;          ///< The special event's.
  Ref<Camera> MainCanvasCamera;
  Ref<SpriteRenderer> BackGround, GroundEff;
  Ref<VideoPlayer> BackGroundPlayer;
  std::string BackClip;
  Ref<Object> RotateSprite1, HideButs, loc;
  Ref<Image> UserExp, UnderImg2, StarExplain;
  Ref<ParticleSystem> particle;
  Ref<Text> GoldTxt, ThirTxt, ethirTxt, leveltxt, exptxt, Maxethir, costCheck, StarExplainText;
  Ref<Text> Missionbtn, BMain, BStory, BCard, BShop, BOffice, BMission1, BMission2;
  Ref<StarChangeSc> starChangeSc;
  Ref<CharChangeSc> charChange;
  Ref<Amity> amity;

  // Debug triggers: each runs once, in the next frame.
  bool TestNight = false, Test = false, floatingtest = false, Testing = false;

 private:
  enum MissionTab { kNoTab, kOfficeTab, kBattleTab, kEpisodesTab };
  /// The heights between which a hint of the star rises.
  static constexpr float kHintStart = 450, kHintEnd = 520;

  void onCreate() override;
  void onFrame() override;

  void placeCamera();
  void setLabels();
  void greetPlayer();

  void stepDebugTriggers();
  void stepInterfaceFade();
  void stepPoll();
  void stepAether();
  void stepBackgroundFade();
  void stepStarHint();

  void leaveLobby(std::string_view effect);
  bool openMissionTab(MissionTab tab);
  void showMissionPanel(int background, void (Canvas_Mission::*show)());
  Routine officeloding();
  Routine lodingout();
  int floatingitemid(int floatingidx) const;

  Found<SceneData> sceneData{"SceneData"};
  Found<UserData> userData{"UserData"};
  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<SoundManager> sound{"SoundManager"};
  Found<LodingCanvasSc> lodingCanvasSc{"SceneLodingCanvas"};

  MissionTab sceneNum = kNoTab;
  float Timer = 0;       ///< Seconds towards the next poll.
  float CheckTimer = 0;  ///< Seconds left to the next aether step.
  int Day = 0;           ///< The server's day of the month, as last seen.
  bool OnStarExplain = false;
  bool EffChange = false;
};

}  // namespace game
