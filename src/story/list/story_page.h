#pragma once

#include "core/game.h"
#include "story/card_price.h"

namespace game {

namespace Request {
struct CReqUserCard;
struct CReqUserStoryRemoveEmbargo;
}  // namespace Request
class Canvas_Story;
class LodingCanvasSc;
class Popup_L;
class SceneData;
class SoundManager;
class UserData;

/// What the story page shows. A need whose number is 0 is no need.
struct StoryPageData {
  int storyidx = 0;
  std::string title, storyName, storyLine;
  std::string need1, need2, need3;  ///< The user level, the amity level and the previous story, in words.
  int need1i = 0, need2i = 0, need3i = 0;
  int need2char = 0;
  MemoryCardAmounts mem{};
  int th = 0;  ///< The price in ther.
  int nextidx = 0, nextstring = 0, storytype = 0;
};

/// The page of one story: what it needs while it is locked, and the way into it once it is not.
class Popup_L_Story : public Component {
 public:
  void Set_StoryPopup(const StoryPageData& story, Popup_L& frame);
  /// Asks to unlock the story.
  void Open1();
  void RecvUserStory(const Request::CReqUserStoryRemoveEmbargo& recvUserStory);
  void recvCard(const Request::CReqUserCard& data);
  void ReadStory();
  /// Closes the page.
  void ResetColor();

  Ref<Text> Title, StoryName, StoryLine;
  Ref<Object> needs;  ///< Holds all the needs and prices, for which `StoryPassed` stands in later.
  Ref<Text> Need1, Need2, Need3, needThir;
  CardPriceLabels Mem;
  Ref<Object> StoryPassed, Open1button, Readbutton;

 private:
  void showState();
  bool markNeeds();
  Routine enterStory();

  StoryPageData story_;
  Ref<Popup_L> popup_L;
  Found<UserData> userData{"UserData"};
  Found<SceneData> scene{"SceneData"};
  Found<Canvas_Story> canvas_Story{"StoryCanvas"};
  Found<SoundManager> sound{"SoundManager"};
  Found<LodingCanvasSc> lodingCanvas{"SceneLodingCanvas"};
};

}  // namespace game
