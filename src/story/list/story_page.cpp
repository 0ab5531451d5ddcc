#include "story/list/story_page.h"

#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/popups/large_popup.h"
#include "core/shell/scene_data.h"
#include "core/shell/shortfall.h"
#include "core/shell/sound_manager.h"
#include "story/list/story_bar.h"
#include "story/list/story_list_screen.h"

namespace game {
namespace {

/// A need that the story does not have leaves no gap in the list.
void showNeed(Text& label, const std::string& words) {
  label.setText(words);
  label.color = kBlack;
  label.setActive(!words.empty());
}

}  // namespace

COMPONENT(Popup_L_Story) {
  FIELD(Title);
  FIELD(StoryName);
  FIELD(StoryLine);
  FIELD(needs);
  FIELD(Need1);
  FIELD(Need2);
  FIELD(Need3);
  FIELD(needThir);
  FIELD(Mem);
  FIELD(StoryPassed);
  FIELD(Open1button);
  FIELD(Readbutton);
  HANDLER(Open1);
  HANDLER(ReadStory);
  HANDLER(ResetColor);
  CALLBACK(RecvUserStory);
  CALLBACK(recvCard);
}

void Popup_L_Story::Set_StoryPopup(const StoryPageData& story, Popup_L& frame) {
  story_ = story;
  popup_L = frame;
  Title->setText(story.title);
  StoryName->setText(story.storyName);
  StoryLine->setText(story.storyLine);
  showNeed(*Need1, story.need1);
  showNeed(*Need2, story.need2);
  showNeed(*Need3, story.need3);
  showCardPrice(Mem, story.mem, kBlack);
  needThir->setNumber(story.th);
  needThir->color = kWhite;
  showState();
}

/// Follows the player record alone, so a late reply cannot unlock another story that is on show by then.
void Popup_L_Story::showState() {
  const int state = userData->getstorystate(story_.storyidx);
  const bool unlocked = state == kStoryOpen || state == kStoryRead;
  const bool unlisted = state == UserData::kUnlistedStory;
  if (unlocked) logDebug("{} : before Paided", story_.storyidx);
  needs->setActive(!unlocked);
  StoryPassed->setActive(unlocked);
  Readbutton->setActive(unlocked || unlisted);
  Open1button->setActive(unlisted || (!unlocked && markNeeds()));
}

/// Reddens what the player lacks. Whether the story may be unlocked: a lack of ther is left to the server.
bool Popup_L_Story::markNeeds() {
  showWhetherMet(*needThir, userData->Get_thir() >= story_.th, kWhite);
  bool met = markCardShortfall(Mem, story_.mem, *userData);
  met &= showWhetherMet(*Need1, userData->Get_UserLevel() >= story_.need1i, kBlack);
  met &= showWhetherMet(*Need2, userData->Get_CharLevel(story_.need2char) >= story_.need2i, kBlack);

  logDebug("Now idx : {}Before Story idx : {}", story_.storyidx, story_.need3i);
  const int previous = userData->getstorystate(story_.need3i);
  const bool caughtUp = story_.need3i == 0 || previous == kStoryRead || previous == UserData::kUnlistedStory;
  if (!caughtUp) logDebug("{} : Openflag -> {}", story_.need3i, previous);
  return showWhetherMet(*Need3, caughtUp, kBlack) && met;
}

void Popup_L_Story::Open1() {
  sound->SFXChange(kButtonSound);
  Open1button->setActive(false);
  logDebug("{}", story_.storyidx);
  send(Message::CUserStoryRemoveEmbargo{.story_idx = story_.storyidx, .ther = 0}, *this, "RecvUserStory");
}

void Popup_L_Story::RecvUserStory(const Request::CReqUserStoryRemoveEmbargo& recvUserStory) {
  // A lack that the record shows is named: a plain "try again" would only fail again.
  const bool tooLittleTher = userData->Get_thir() < story_.th;
  if (refused(recvUserStory, tooLittleTher ? kTooLittleTher : "")) {
    if (alive()) showState();
    return;
  }
  const auto& embargo = recvUserStory.embargo;
  for (const auto& record : embargo) userData->setstorystate(record.storyidx, record.openflag);
  // The header shows what the unlock has left, not what the last status said.
  if (!embargo.empty()) userData->Set_thir(embargo.back().ther);
  if (!alive()) return;
  if (canvas_Story && !embargo.empty()) {
    if (const auto bar = canvas_Story->barOf(embargo.back().storyidx)) bar->statecheck();
  }
  send(Message::CUserCard{}, *this, "recvCard");
}

void Popup_L_Story::recvCard(const Request::CReqUserCard& data) {
  userData->copyCards(data.card);
  if (alive()) showState();
}

void Popup_L_Story::ReadStory() {
  sound->SFXChange(kButtonSound);
  startRoutine(enterStory());
}

Routine Popup_L_Story::enterStory() {
  lodingCanvas->raise();
  co_await seconds(LodingCanvasSc::kClosingWait);
  scene->Load_StoryMode(story_.storyidx, story_.storytype, story_.nextidx, story_.nextstring, 0);
  ResetColor();
  scene->AllCanvasOff(SceneData::kKeepNone);
}

void Popup_L_Story::ResetColor() {
  logDebug("Reset");
  popup_L->NosoundExitthis();
}

}  // namespace game
