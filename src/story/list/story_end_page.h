#pragma once

#include "core/game.h"
#include "core/net/reply_records.h"

namespace game {

namespace Request {
struct CReqUserStoryReadComplete;
}
class LodingCanvasSc;
class Popup_L;
class SoundManager;
class Story;
class UserData;

using Reward = Request::Data::RewardInfo;

/// The page after a story: reports it as read, and shows its rewards and a teaser of the next one.
class Popup_L_StoryEnd : public Component {
 public:
  /// The page appears once the report is answered, or at once for a story that was read before.
  void Set_EndFunc(int storyidx, int nextidx, int nextstring, int storytype, Popup_L& sc, Story& Sc2);
  void recvReadComplete(const Request::CReqUserStoryReadComplete& data);
  void Clickbutton();

  Ref<Text> Preview;
  Ref<Object> teaser;  ///< The preview with its heading.
  Ref<Object> reward, rewardloc;
  int privew = 0;  ///< The teaser's text; 0 for none.
  int Storyidx = 0;
  std::vector<Reward> List_reward;

 private:
  void Set_EndFunc2();
  Routine leave();

  Ref<Story> story;
  Ref<Popup_L> popup_L;
  Found<UserData> user{"UserData"};
  Found<SoundManager> sound{"SoundManager"};
  Found<LodingCanvasSc> lodingCanvasSc{"SceneLodingCanvas"};
};

}  // namespace game
