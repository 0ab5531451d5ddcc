#pragma once

#include "core/game.h"
#include "core/net/replies.h"

namespace game {

class BattleMode;
class Explain;
class LodingCanvasSc;
class Mission_Chapter;
class PopupManager;
class PreFab_MissionButton;
class SceneData;
class SoundManager;
class UserData;

/// A card episode, in the state that the server last reported.
struct Mission_Button {
  int idx = 0, card_no = 0;
  Request::Data::UserPossessEpisode reported;
  Ref<PreFab_MissionButton> obj;  ///< Its row, from when the list is first drawn.
};

/// A line of the head librarian, for the hours from `Time` to `EndTime`, both included.
struct PDND_Talk {
  int Time = 0, EndTime = 0, Comment = 0, Face = 0;
  std::string voice;
};

/// The mission screen. It shows the battle map, the office or the list of card episodes, and hands a chosen
/// stage to the battle.
class Canvas_Mission : public Component {
 public:
  void clearData();

  // The battle map. Areas count from 1.
  void Set_Battle();
  void RightButton() { turnToPage(2); }
  void LeftButton() { turnToPage(1); }
  void setOpenlock(int idx);
  void setOpenNew(int idx);
  void setNewClear(int idx);
  void Maplist();
  void recvBattleData(const Request::CReqUserMapList& data);

  // The way into a battle. `charnum` is the teammate's slot.
  void setBattleMode(int stagearea, int stagelevel, int charnum);
  void onExplain();
  void onBattleMode();
  void reBattle();

  // The office (mission_screen_office.cpp).
  void Set_Office();
  /// The head librarian says one of her lines for this hour.
  void PDND();

  // The card episodes (mission_screen_episodes.cpp). An episode that is not listed reads as 0.
  void Set_Mission();
  void Set_Missions();
  /// Takes in the episodes of any reply that lists them.
  template <class Reply>
  void setChangestateMission(const Reply& data) {
    copyEpisodes(data.episode);
  }
  int getlistepisodestate(int idx) const { return reported(idx).episodestate; }
  int getlistepisodechar(int idx) const { return reported(idx).startcharacteridx; }
  int getlistepisoderemainTime(int idx) const { return reported(idx).remaintime; }
  /// Whether any episode names this character.
  bool getlistepisodestatechar(int charidx) const;

  Ref<Object> Battle, Office, Mission;
  Ref<Explain> Explains;
  Ref<BattleMode> battleMode;

  Ref<Text> EpTxt;
  Ref<Object> btn1, btn2;  ///< To the previous page and to the next.
  std::array<Ref<Object>, 2> Epobj;
  std::vector<Ref<Mission_Chapter>> areas;
  int nowEpisode = 1;  ///< The page of the map.

  Ref<Object> Dialog;
  Ref<SkeletonAnimation> PDRDobj, PDRDbase;  ///< The head librarian's face and body, once she has been made.
  std::vector<PDND_Talk> List_PDND_Talk;

  Ref<Object> MissionLoc;
  std::vector<Mission_Button> List_Mission_Button;

 private:
  void onCreate() override;
  /// Shows one of the three modes, or none.
  void showMode(const Ref<Object>& mode);
  void showPage(int page);
  void turnToPage(int page);
  Ref<Mission_Chapter> areaButton(int area) const;
  void OnPdndChar();
  void copyEpisodes(const Request::List<Request::Data::UserPossessEpisode>& episodes);
  Request::Data::UserPossessEpisode reported(int idx) const;

  Found<SceneData> sceneData{"SceneData"};
  Found<UserData> userData{"UserData"};
  Found<PopupManager> popupManager{"PopupCanvas"};
  Found<LodingCanvasSc> lodingCanvas{"SceneLodingCanvas"};
  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
