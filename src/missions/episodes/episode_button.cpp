/*
 * Drives one row of the episode list. Set_MissionButtion picks a look from card ownership, episode
 * state and time left; while the episode runs, onFrame counts down and changes the line until
 * showComplete turns the row into a call to collect. Clicked claims the reward, opens the page of
 * a running episode, or requests the characters before the start page opens. The replies return
 * through recvChar and recvEpisodeComplete, with Complete and MissionOn holding the stage in
 * between.
 */
#include "missions/episodes/episode_button.h"

#include "core/data/picture_paths.h"
#include "core/data/texts.h"
#include "core/net/send.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/popup_hub.h"
#include "core/shell/popups/large_popup.h"
#include "core/shell/sound_manager.h"
#include "missions/episodes/episode_reward.h"
#include "missions/episodes/episode_rules.h"
#include "missions/mission_screen.h"

namespace game {
namespace {

enum EpisodeState { kNotStarted, kStarted };

constexpr int kCollectText = 90004;
constexpr int kRowLine = 0;  ///< A `type` of TB_EPISODE_DIRECT.

}  // namespace

COMPONENT(PreFab_MissionButton) {
  FIELD(CardImg);
  FIELD(button);
  FIELD(level);
  FIELD(aether);
  FIELD(CardLevel);
  FIELD(Missionname);
  FIELD(MissionText);
  FIELD(MissionTime);
  FIELD(MissinoCost);
  FIELD(NoMissionText);
  FIELD(CompTxt);
  FIELD(MissionTime2);
  HANDLER(Clicked);
  CALLBACK(recvChar);
  CALLBACK(recvEpisodeComplete);
}

void PreFab_MissionButton::Set_MissionButtion(Canvas_Mission& sc, int idx, int cardno) {
  canvas_Mission = sc;
  missionidx = idx;
  Cardidx = cardno;
  if (!userData->Get_Cardget(cardno)) return showLocked();

  // The card's level decides both the picture and the episode on offer; a card without episodes
  // keeps its picture and falls back to idx.
  const auto evolved = episodeOfCard(*userData, cardno, userData->Get_CardLevel(cardno));
  if (evolved) CardImg->setSprite(thumbnailPath(evolved->icon));
  const int state = sc.getlistepisodestate(idx), secondsLeft = sc.getlistepisoderemainTime(idx);
  // Any state but these two leaves the row's look as it was.
  if (state == kNotStarted) {
    // Only the idle look follows the card's level. missionidx stays idx, and state, character,
    // claim and running texts all go by it.
    showIdle(evolved ? evolved->episode : idx);
  } else if (state == kStarted) {
    secondsLeft < 1 ? showComplete() : showRunning(secondsLeft);
  }
}

// Sets every part for the given look, so that nothing of the previous one stays visible. MissionOn
// follows along, which means that any look but the running one also stops the countdown.
void PreFab_MissionButton::setLook(Look look) {
  const bool idle = look == Look::kIdle, running = look == Look::kRunning, complete = look == Look::kComplete;
  NoMissionText->setActive(look == Look::kLocked);
  button->setActive(look != Look::kLocked);
  for (const auto& text : {Missionname, MissionText, MissionTime}) text->setActive(idle || running);
  for (const auto& part : {level, aether}) part->setActive(idle);
  MissinoCost->setActive(idle);
  MissionTime2->setActive(running || complete);
  CompTxt->setActive(complete);
  // Takes the walker away. In the running look it must stay, as showWalker adds one only where
  // there is no child yet.
  if (!running) CardImg->object().destroyChildren();
  MissionOn = running;
}

void PreFab_MissionButton::showLocked() {
  setLook(Look::kLocked);
  CardImg->setSprite("PatchRes/Ui/UI_Episode/img_lock");
  if (const auto* row = rowByIdx(userData->tB_EPISODEC.TB_EPISODE, missionidx)) {
    setUiText(NoMissionText, row->get_info);
  }
}

void PreFab_MissionButton::showIdle(int episode) {
  setLook(Look::kIdle);
  // The countdown may have run out while a give-up or a quick finish was on its way.
  Complete = false;
  CardLevel->setNumber(userData->Get_CardLevel(Cardidx));
  if (const auto* row = rowByIdx(userData->tB_EPISODEC.TB_EPISODE, episode)) {
    setUiText(Missionname, row->name);
    setUiText(MissionText, row->start_info);
    MissionTime->setText(durationText(row->time_limit));
    MissinoCost->setNumber(row->start_aether);
  }
}

void PreFab_MissionButton::showRunning(int secondsLeft) {
  setLook(Look::kRunning);
  showWalker(CardImg->object(), canvas_Mission->getlistepisodechar(missionidx));
  if (const auto* row = rowByIdx(userData->tB_EPISODEC.TB_EPISODE, missionidx)) {
    setUiText(Missionname, row->name);
    MissionTime->setText(durationText(row->time_limit));
  }
  // Gathered once and then kept, so that a refresh of the row does not add the same lines again.
  if (List_Mission.empty()) {
    for (const auto& row : userData->tB_EPISODE_DIRECTC.TB_EPISODE_DIRECT) {
      if (row.type == kRowLine && row.episode == missionidx) List_Mission.push_back({row.comment});
    }
  }
  showAnyLine();
  Timer2 = static_cast<float>(secondsLeft) - deltaTime();
  MissionTime2->setText(countdownText(Timer2));
}

void PreFab_MissionButton::showComplete() {
  setLook(Look::kComplete);
  setUiText(MissionTime2, kCollectText);
  Complete = true;
}

void PreFab_MissionButton::showAnyLine() {
  // Without a line to pick, MissionText keeps what it shows.
  if (const MissionData* line = randomPick(List_Mission)) setUiText(MissionText, line->idx);
}

void PreFab_MissionButton::onFrame() {
  if (!MissionOn) return;
  Timer += deltaTime();
  Timer2 -= deltaTime();
  // Written before the check for the end, because showComplete puts the call to collect into the
  // same text and would otherwise be overwritten.
  MissionTime2->setText(countdownText(Timer2));
  // Runs once per countdown, since setLook clears MissionOn. The line below may still change in
  // this frame, but MissionText is hidden by then.
  if (Timer2 <= 0) showComplete();
  if (Timer >= limitTimer) {
    Timer = 0;
    showAnyLine();
  }
}

void PreFab_MissionButton::Clicked() {
  // Complete is cleared before the request goes out, so a second tap before the reply cannot send
  // a second claim.
  if (std::exchange(Complete, false)) {
    sound->SFXChange(kButtonSound);
    popupManager->blackboard->setActive(true);
    send(Message::CUserPossessEpisodeComplete{.episode_id = missionidx}, *this, "recvEpisodeComplete");
  } else if (canvas_Mission->getlistepisodestate(missionidx) != kNotStarted) {
    sound->SFXChange(kButtonSound);
    popupManager->Func_MissionPage(Cardidx, static_cast<int>(Timer2),
                                   canvas_Mission->getlistepisodechar(missionidx));
  } else {
    // The start page opens only in recvChar, when the reply is there.
    send(Message::CUserCharacter{}, *this, "recvChar");
  }
}

void PreFab_MissionButton::recvChar(const Request::CReqUserCharacter&) {
  // Nothing covers the screen meanwhile, so the player may have left the list, be on the way out of it, or
  // have opened something else.
  if (!shown() || Found<LodingCanvasSc>("SceneLodingCanvas")->WantState) return;
  if (popupManager->blackboard->active() || popupManager->popup_L->BlackBoard->active()) return;
  popupManager->Func_Mission(Cardidx);
}

void PreFab_MissionButton::recvEpisodeComplete(const Request::CReqUserPossessEpisodeComplete& data) {
  // The row may have been destroyed while the request was on its way.
  if (!alive()) return;
  if (refused(data)) {
    // Undoes what Clicked did, so that the reward can be claimed with another tap.
    Complete = true;
    return popupManager->blackboard->setActive(false);
  }
  // The blackboard stays up under the reward, and EpReward::Clicked takes it down. The character
  // is read before the call, because setRewardData passes the episode's new state on to the
  // mission screen.
  popupManager->EpsodeReward->setRewardData(data, canvas_Mission->getlistepisodechar(missionidx));
}

}  // namespace game
