#pragma once

#include <span>

#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserAlbum;
struct CReqUserCard;
struct CReqUserStory;
}  // namespace Request

class Canvas_Album;
class Canvas_Card;
class Canvas_Costume;
class Canvas_Hide;
class Canvas_Market;
class Canvas_Mission;
class Canvas_Story;
class CharChangeSc;
class LodingCanvasSc;
class MainCanvasSc;
class NetWorkSc;
class PopupManager;
class SoundManager;
class Story;
class UserData;

/// The shell's switchboard: the registry through which the screens find each other, the loader of whole
/// scenes, and the switch between the lobby and the six screens that are loaded on top of it.
class SceneData : public Component {
 public:
  /// The values of `NowState`.
  enum State { kLobby, kAlbum, kCostume, kMission, kStoryList, kCard, kMarket };
  /// The screen that `AllCanvasOff` leaves open.
  enum Keep { kKeepNone, kKeepAlbum, kKeepCard, kKeepCostume, kKeepMarket, kKeepMission, kKeepStoryList };
  /// From where the script player is entered.
  enum StoryEntry { kFromStoryList = 1, kFirstStory, kBeforeBattle };

  // The registry. Each enters itself when it is created.
  void Set_PopupManager(const Ref<PopupManager>& sc) { popupManager = sc; }
  void Set_LodingCanvasSc(const Ref<LodingCanvasSc>& sc) { lodingCanvas = sc; }
  void Set_UserData(const Ref<UserData>& sc) { userData = sc; }
  void Set_MainCanvasSc(const Ref<MainCanvasSc>& sc) { mainCanvas = sc; }
  void Set_Canvas_Album(const Ref<Canvas_Album>& sc) { canvas_Album = sc; }
  void Set_Canvas_Card(const Ref<Canvas_Card>& sc) { canvas_Card = sc; }
  void Set_Canvas_Costume(const Ref<Canvas_Costume>& sc) { canvas_Costume = sc; }
  void Set_Canvas_Market(const Ref<Canvas_Market>& sc) { canvas_Market = sc; }
  void Set_Canvas_Mission(const Ref<Canvas_Mission>& sc) { canvas_Mission = sc; }
  void Set_Canvas_Story(const Ref<Canvas_Story>& sc) { canvas_Story = sc; }
  void Set_Canvas_Hide(const Ref<Canvas_Hide>& sc) { canvas_Hide = sc; }
  void Set_CharChangeSc(const Ref<CharChangeSc>& sc) { charChangeSc = sc; }
  void Set_MainCanvas_Story(const Ref<Story>& sc) { mainCanvas_Story = sc; }
  void Set_Network(const Ref<NetWorkSc>& sc) { netWork = sc; }

  Ref<PopupManager> Get_PopupManager() const { return popupManager; }
  Ref<LodingCanvasSc> Get_LodingCanvasSc() const { return lodingCanvas; }
  Ref<UserData> Get_UserData() const { return userData; }
  Ref<MainCanvasSc> Get_MainCanvasSc() const { return mainCanvas; }
  Ref<Canvas_Album> Get_Canvas_Album() const { return canvas_Album; }
  Ref<Canvas_Card> Get_Canvas_Card() const { return canvas_Card; }
  Ref<Canvas_Costume> Get_Canvas_Costume() const { return canvas_Costume; }
  Ref<Canvas_Market> Get_Canvas_Market() const { return canvas_Market; }
  Ref<Canvas_Mission> Get_Canvas_Mission() const { return canvas_Mission; }
  Ref<Canvas_Story> Get_Canvas_Story() const { return canvas_Story; }
  Ref<Canvas_Hide> Get_Canvas_Hide() const { return canvas_Hide; }
  Ref<CharChangeSc> Get_CharChangeSc() const { return charChangeSc; }
  Ref<NetWorkSc> Get_Network() const { return netWork; }

  // Each screen's close ends with its own unload, which destroys the screen.
  void unload_Album();
  void unload_Card();
  void unload_Costume();
  void unload_Market();
  void unload_Mission();
  void unload_Story();
  void AllCanvasOff(int keep);
  /// Destroys the lobby and all screens, and forgets the switches that were pending.
  void SceneClear();

  // Whole scenes.
  void NextScene();
  void DataScene();
  void BackScene();
  void Load_Scene_Intro();
  void Load_Scene_Opening() { Load_Scene_Intro(); }
  void Load_Scene_MainRes();
  void Load_Scene_AlbumRes();
  void Load_Scene_CardRes();
  void Load_Scene_CostumeRes() { Trig_Res = true; }
  void Load_Scene_HideRes();
  void Load_Scene_MarketRes();
  void Load_Scene_MissionRes();
  void Load_Scene_StoryRes();

  // Switch requests. One for the screen that is already current is ignored.
  void Load_Scene_Lobby();
  void Load_Scene_Album();
  void Load_Scene_Costume();
  void Load_Scene_Misson();
  void Load_Scene_Story();
  void Load_Scene_Card();
  void Load_Scene_Market();

  /// The first entry into the lobby after a login.
  void Load_Scene_Lobby_Once();
  /// For `kBeforeBattle` the last three are the stage's area, its level and the character.
  void Load_StoryMode(int Storyidx, int storytype, int nextidx, int nextstring, int value1);
  void Load_Mission_Battle() { Trig_ReturnBattle = true; }

  void recvAlbumData(const Request::CReqUserAlbum& data);
  void recvcardDataNextCard(const Request::CReqUserCard& data);
  void recvcardDataNextStory(const Request::CReqUserStory& data);

  /// Gives the canvas on `canvasObject` the match for this screen's shape.
  void matchCanvas(const Object& canvasObject) const;
  /// Shows that background behind the lobby and the screens.
  void setBackground(int id) const;
  /// The lobby's background for the hour of the player's clock.
  void setLobbyBackground();

  float fMatch = 0;
  int OnX = 0, OnY = 0;   ///< The screen's width and height in lowest terms.
  int NowState = kLobby;  ///< Changes when a switch is asked for, not when it is done.

  // A trigger that is set runs its switch half a second later.
  bool Trig_Lobby = false, Trig_Album = false, Trig_Costume = false, Trig_Mission = false, Trig_Story = false;
  bool Trig_Card = false, Trig_Market = false, Trig_Res = false, Trig_StoryMode = false;
  bool Trig_ReturnBattle = false;
  float a = 0;  ///< The one timer that all pending triggers share.
  bool SetCanvas = false;
  int ReadyStory = 0, Storytype = 0, Nextidx = 0, Nextstring = 0;

  Ref<PopupManager> popupManager;
  Ref<LodingCanvasSc> lodingCanvas;
  Ref<UserData> userData;
  Ref<MainCanvasSc> mainCanvas;
  Ref<Canvas_Album> canvas_Album;
  Ref<Canvas_Card> canvas_Card;
  Ref<Canvas_Costume> canvas_Costume;
  Ref<Canvas_Market> canvas_Market;
  Ref<Canvas_Mission> canvas_Mission;
  Ref<Canvas_Story> canvas_Story;
  Ref<Canvas_Hide> canvas_Hide;
  Ref<CharChangeSc> charChangeSc;
  Ref<Story> mainCanvas_Story;
  Ref<NetWorkSc> netWork;
  Found<SoundManager> sound{"SoundManager"};
  Ref<Canvas> MessgeBox;  ///< The canvas of the alerts.

  // Handed in by the lobby.
  Ref<SpriteRenderer> BackGround;
  Ref<VideoPlayer> BackGPlayer;
  std::string BackClip;

 private:
  struct Trigger;
  struct Screen;

  void onCreate() override;
  void onFrame() override;

  static std::span<const Trigger> triggers();
  void stepTriggers();
  void clearTriggers();
  bool beginSwitch(State state);
  void enter(const Screen& screen);
  void enterLobby();
  void enterScriptPlayer();
  void returnToBattleMap();
};

}  // namespace game
