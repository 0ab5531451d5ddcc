/*
 * Ends a story that has been played. Set_EndFunc reports it as read, or goes straight to the page
 * if it was read before. The reply brings the rewards, and Set_EndFunc2 draws the page from what
 * has been collected. The button then leads through the curtain back to the story player.
 */
#include "story/list/story_end_page.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/popups/large_popup.h"
#include "core/shell/rewards/reward_icon.h"
#include "core/shell/sound_manager.h"
#include "story/player/script_player.h"
#include "story/story_state.h"

namespace game {

COMPONENT(Popup_L_StoryEnd) {
  FIELD(Preview);
  FIELD(teaser);
  FIELD(reward);
  FIELD(rewardloc);
  HANDLER(Clickbutton);
  CALLBACK(recvReadComplete);
}

void Popup_L_StoryEnd::Set_EndFunc(int storyidx, int nextidx, int nextstring, int, Popup_L& sc, Story& Sc2) {
  logDebug("NextStory idx : {}", nextidx);
  privew = nextstring;
  story = Sc2;
  popup_L = sc;
  Storyidx = storyidx;
  if (user->getstorystate(storyidx) == kStoryRead) return Set_EndFunc2();
  send(Message::CUserStoryReadComplete{.story_idx = storyidx}, *this, "recvReadComplete");
  logDebug("Sending Story{}", storyidx);
}

void Popup_L_StoryEnd::recvReadComplete(const Request::CReqUserStoryReadComplete& data) {
  // A refused report has counted nothing, so the page closes the story without rewards.
  if (refused(data)) {
    if (alive()) Set_EndFunc2();
    return;
  }
  for (const Reward& entry : data.reward) {
    List_reward.push_back(entry);
    logDebug("{}", List_reward.size());
  }
  // Before the story counts as read, which would hide the rewards.
  if (alive()) Set_EndFunc2();
  // Stored even if the page has gone, so that the progress is not lost with it.
  for (const auto& read : data.storydata) user->setstorystate(read.storyidx, read.openflag);
  user->copyStatus(data.userinfo, {.name = false});
}

void Popup_L_StoryEnd::Set_EndFunc2() {
  teaser->setActive(privew != 0);
  if (privew != 0) {
    setUiText(Preview, privew);
  } else {
    Preview->setText("");
  }
  // A refused report leaves the list empty, which hides the rewards just as an earlier reading
  // does.
  const bool rewarded = user->getstorystate(Storyidx) != kStoryRead && !List_reward.empty();
  reward->setActive(rewarded);
  if (rewarded) addRewards(*rewardloc, List_reward);
  sound->SFXChange(kFanfare);
  popup_L->setActive(true);
  setActive(true);
}

void Popup_L_StoryEnd::Clickbutton() {
  sound->SFXChange(kButtonSound);
  startRoutine(leave());
}

// The wait lets the curtain close before the rewards vanish. The list must be emptied because
// recvReadComplete appends to it, and the next story would show the old rewards again.
Routine Popup_L_StoryEnd::leave() {
  lodingCanvasSc->raise();
  co_await seconds(LodingCanvasSc::kClosingWait);
  rewardloc->destroyChildren();
  List_reward.clear();
  story->Story_EndFunc();
  popup_L->NosoundExitthis();
}

}  // namespace game
