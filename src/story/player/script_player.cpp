// How a story begins and ends.

#include "story/player/script_player.h"

#include "core/data/picture_paths.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "lobby/lobby_screen.h"
#include "missions/mission_screen.h"
#include "story/figure.h"
#include "story/list/story_list_screen.h"
#include "story/player/dialog_list.h"
#include "story/story_state.h"

namespace game {
namespace {

constexpr int kAlreadyReported = 101;

}  // namespace

COMPONENT(Story) {
  FIELD(BackGround);
  FIELD(Artworkobj);
  FIELD(DialogTrans);
  FIELD(A1);
  FIELD(A2);
  FIELD(A3);
  FIELD(ActorReady);
  FIELD(Effctobj);
  FIELD(boardimg);
  FIELD(scrollRect);
  HANDLER(Nextfun);
  CALLBACK(recvReadComplete);
}

void Story::onCreate() {
  if (!sceneData) return;
  sceneData->Set_MainCanvas_Story(*this);
  setActive(false);
}

void Story::Ready(int idx, int storytype, int nextidx, int nextstring) {
  Nextidx = nextidx;
  Nextstring = idx == kFirstStoryNumber ? kFirstStoryTeaser : nextstring;
  Storytype = storytype;
  logDebug("nextstring{}", Nextstring);

  battlescene = storytype == SceneData::kBeforeBattle;
  firstscene = storytype == SceneData::kFirstStory;
  storyscene = storytype == SceneData::kFromStoryList;
  if (battlescene) logDebug("Come in from : battlescene");
  if (firstscene) logDebug("Come in from : firstscene");
  if (storyscene) logDebug("Come in from : storyscene");

  logDebug("NowPlay Storyidx : {}", idx);
  Set_Ready_Story(idx);
}

void Story::Set_Ready_Story(int storynumber) {
  boardimg->setSprite("PatchRes/Ui/Story/board_talk");
  releaseUnusedResources();
  // Nextfun counts up before it looks for a row, so 0 makes row 1 the first.
  NowSceneNumber = 0;
  Storynumber = storynumber;
  script_ = Script(*userData, storynumber);
  for (const ScriptRow* row : script_.rows()) {
    if (row->sequence == 1) showBackground(row->BG);
    // Ends as the sequence of the last row in table order, at which Nextfun ends the story: rows
    // 1, 2, 3 leave 3. With no rows it keeps the 0 that Story_EndFunc set, and the first Nextfun
    // ends the story at once.
    LastSceneNumber = row->sequence;
    preloadActors(*row);
  }

  // Row 1 is staged before the curtain call. The actor and the sounds are remembered here, so
  // Nextfun finds them unchanged on the same row and neither enters nor plays them twice.
  if (const ScriptRow* first = script_.row(1)) {
    stageFirstActor(*first);
    playSounds(*first);
  }
  sceneData->Get_LodingCanvasSc()->Func_LoadScene();
  // Nextfun refuses to run without StoryMode, so the flag comes first.
  StoryMode = true;
  Nextfun();
}

void Story::preloadActors(const ScriptRow& row) {
  for (const int actor : {row.actor1, row.actor2, row.actor3, row.actor4, row.actor5}) {
    // An actor that appears in several rows is made once; the lookup finds the earlier object.
    if (isSkeletalActor(actor) && !skeletalActor(actor)) {
      List_Story_Char.push_back({actor, instantiate(actorPath(actor), *ActorReady)});
    }
  }
}

/// Unlike those who enter later, this one is not brought to the front in the middle slot.
void Story::stageFirstActor(const ScriptRow& row) {
  const auto cues = cuesOf(row);
  for (int slot = 0; slot < kStageSlots; ++slot) {
    if (cues[slot].actor == 0) continue;
    enter(slot, cues[slot].actor);
    return;
  }
}

// After a list story or the first story the popup comes next and receives this player; a story
// before a battle goes straight to Story_EndFunc.
void Story::endfunction() {
  StoryMode = false;
  if (storyscene || firstscene) {
    logDebug("Nextstring:{}", Nextstring);
    popupManager->Func_Story_EndPopup(Storynumber, Nextidx, Nextstring, Storytype, *this);
  }
  if (battlescene) Story_EndFunc();
}

void Story::Story_EndFunc() {
  // A story already recorded as read is not reported again. The number goes into the message
  // before the resets below set it to 0.
  if (userData->getstorystate(Storynumber) != kStoryRead) {
    sendInBackground(Message::CUserStoryReadComplete{.story_idx = Storynumber}, *this, "recvReadComplete");
    logDebug("Sending Story{}", Storynumber);
  }
  StoryMode = false;
  Storynumber = NowSceneNumber = LastSceneNumber = effnum = effnum2 = 0;
  delay = fTime = 0;
  NowBgm = NowSfx = NowVoice = "";
  script_ = {};
  clearStage();
  handBack();
}

void Story::clearStage() {
  showArtwork(0);
  // Emptying the slots' numbers matters as much as destroying the figures: a leftover number would
  // make showActors take the next story's actor for one already on stage.
  NowActornum = face = {};
  List_Story_Char.clear();
  ActorReady->destroyChildren();
  for (const auto& slot : slots()) slot->destroyChildren();
  DialogTrans->object().destroyChildren();
  boardimg->sprite = {};
  releaseUnusedResources();
}

void Story::handBack() {
  setActive(false);
  if (std::exchange(firstscene, false)) {
    sceneData->Trig_Lobby = true;
    sceneData->Get_MainCanvasSc()->Button_Notice();
  }
  if (std::exchange(battlescene, false)) {
    Canvas_Mission& missions = *sceneData->Get_Canvas_Mission();
    missions.setActive(true);
    missions.onExplain();
  }
  if (std::exchange(storyscene, false)) sceneData->Trig_Story = true;
}

void Story::recvReadComplete(const Request::CReqUserStoryReadComplete& data) {
  logDebug("{}", data.RESULT);
  if (data.RESULT == kAlreadyReported) return;
  logDebug("{}", data.reward.size());
  // The states are stored before the refresh, because Isthatload reads them from userData.
  for (const auto& story : data.storydata) userData->setstorystate(story.storyidx, story.openflag);
  if (canvas_Story) canvas_Story->Isthatload();
  userData->copyStatus(data.userinfo, {.ther = false, .name = false});
}

}  // namespace game
