/*
 * Shows a running episode of a card: a countdown, a character and balloons that come every five
 * seconds, until time is up or the player leaves, gives up or pays to finish. setMissionPage()
 * fills the page and play() sets it going; onFrame() drives it while PageOn is set. Both requests
 * clear the page without waiting for the answer, and a refusal leads back into play(), which
 * rebuilds it from card_, charactherNumber and RemainTimer.
 */
#include "missions/episodes/running_episode_page.h"

#include "core/data/picture_paths.h"
#include "core/data/texts.h"
#include "core/net/send.h"
#include "core/shell/popup_hub.h"
#include "core/shell/shortfall.h"
#include "core/shell/sound_manager.h"
#include "missions/episodes/episode_rules.h"
#include "missions/episodes/talk_balloon.h"
#include "missions/thanks_panel.h"

namespace game {
namespace {

constexpr float kBalloonInterval = 5;
constexpr int kBalloonLine = 1;  ///< A `type` of TB_EPISODE_DIRECT.
constexpr int kFirstEpisodeCard = 4000;

}  // namespace

COMPONENT(Poup_MissionPage) {
  FIELD(CardImg);
  FIELD(TitleTxt);
  FIELD(RewardTxt);
  FIELD(TimerTxt);
  FIELD(TherTxt);
  FIELD(animTrans);
  FIELD(LeftTrans);
  FIELD(RightTrans);
  FIELD(Giveupobj);
  FIELD(therobj);
  FIELD(balckboard);
  FIELD(Quickbutton);
  FIELD(reword);
  HANDLER(exitPage);
  HANDLER(giveupoutobj);
  HANDLER(giveupobjexit);
  HANDLER(GiveUp);
  HANDLER(QuickFinish);
  HANDLER(closeQuickbutton);
  HANDLER(Clicked);
  HANDLER(Clicked2);
  CALLBACK(recvComp);
  CALLBACK(recvthircomp);
}

void Poup_MissionPage::setMissionPage(int idx, int RemainTime, int charnum) {
  card_ = idx;
  charactherNumber = charnum;
  RemainTimer = static_cast<float>(RemainTime);
  // The episode that the requests name depends on the card's level, while picture, title and
  // reward text come from a row that is looked up by the card alone.
  if (const auto evolved = episodeOfCard(*userData, idx, userData->Get_CardLevel(idx))) {
    missionidx = evolved->episode;
  }
  if (const EpisodeRow* row = firstEpisodeRow(*userData, idx)) {
    CardImg->setSprite(artworkPath(row->artwork));
    setUiText(TitleTxt, row->name);
    setUiText(RewardTxt, row->start_info);
  }
  play();
}

void Poup_MissionPage::play() {
  showWalker(*animTrans, charactherNumber);
  // List_Page is appended to, so clearPage() must have emptied it since the last call, or each
  // line would be in it twice.
  for (const auto& row : userData->tB_EPISODE_DIRECTC.TB_EPISODE_DIRECT) {
    // Card 4003 takes the rows of episode 3, as 4000 + 3 = 4003.
    if (row.type != kBalloonLine || kFirstEpisodeCard + row.episode != card_) continue;
    List_Page.push_back({row.comment, row.img, row.emotion, row.voice});
  }
  TimerTxt->setText(countdownText(RemainTimer));
  addBalloon();
  PageOn = true;
  setActive(true);
}

// The sides alternate: Loc starts false, so the first balloon goes left and the next one right.
// Without lines for the card there is no balloon, and the side stays.
void Poup_MissionPage::addBalloon() {
  const PageData* line = randomPick(List_Page);
  if (!line) return;
  const auto balloon = instantiate<Mission_TalkBallon>(
      fmt::format("PatchRes/PreFabs/PreFab_MissionTalkBallon_{}", Loc ? "Right" : "Left"),
      Loc ? *RightTrans : *LeftTrans);
  balloon->setTalkBallonData(line->comment, line->emotion, line->img, line->voice);
  Loc = !Loc;
}

void Poup_MissionPage::onFrame() {
  if (!PageOn) return;
  Timer += deltaTime();
  RemainTimer -= deltaTime();
  TimerTxt->setText(countdownText(RemainTimer));
  // Comes before the balloon step, so a page whose time is up closes without a further line.
  if (RemainTimer <= 0) return exitPage();
  if (Timer < kBalloonInterval) return;

  Timer = 0;
  // Both columns move up together, whichever side is next, and before the new balloon is added,
  // which would otherwise leave its first place at once.
  for (const auto& column : {LeftTrans, RightTrans}) {
    for (const auto& balloon : column->children()) balloon->get<Mission_TalkBallon>()->moveupOrder();
  }
  addBalloon();
}

void Poup_MissionPage::clearPage() {
  Timer = 0;
  PageOn = false;
  List_Page.clear();
  for (const auto& place : {LeftTrans, RightTrans, animTrans}) place->destroyChildren();
  for (const auto& question : {Giveupobj, therobj}) question->setActive(false);
}

void Poup_MissionPage::hide() {
  setActive(false);
  popupManager->blackboard->setActive(false);
}

void Poup_MissionPage::exitPage() {
  sound->SFXChange(kButtonSound);
  sound->CharSpeaker->stop();
  clearPage();
  hide();
}

// Giving up.

void Poup_MissionPage::GiveUp() {
  sound->SFXChange(kButtonSound);
  send(Message::CUserPossessEpisodeComplete{.episode_id = missionidx}, *this, "recvComp");
  clearPage();
  setActive(false);
}

void Poup_MissionPage::recvComp(const Request::CReqUserPossessEpisodeComplete& data) {
  if (!alive()) return;
  logDebug("{}", data.RESULT);
  if (refused(data)) return play();
  takeEpisodeEnd(data);
  hide();
}

// Finishing at once.

void Poup_MissionPage::QuickFinish() {
  sound->SFXChange(kButtonSound);
  const int needther = quickFinishPrice(*userData, RemainTimer);
  TherTxt->setNumber(needther);
  Quickbutton->interactable = showWhetherMet(*TherTxt, userData->Get_thir() >= needther, kBlack);
  therobj->setActive(true);
}

void Poup_MissionPage::closeQuickbutton() {
  sound->SFXChange(kButtonSound);
  therobj->setActive(false);
}

void Poup_MissionPage::Clicked() {
  sound->SFXChange(kButtonSound);
  // Unlike in GiveUp(), the page stays active, since recvthircomp() still has rewards to reveal.
  // balckboard stays up until a refusal or Clicked2() takes it down.
  balckboard->setActive(true);
  clearPage();
  logDebug("Mission idx : {}", missionidx);
  send(Message::CUserPossessEpisodeComplete{.episode_id = missionidx, .ther = 1}, *this, "recvthircomp");
}

void Poup_MissionPage::recvthircomp(const Request::CReqUserPossessEpisodeComplete& data) {
  if (!alive()) return;
  logDebug("RecvOn");
  if (refused(data)) {
    balckboard->setActive(false);
    return play();
  }
  takeEpisodeEnd(data);
  reword->fill(charactherNumber, Occasion::kEpisodeRushed, data.reward);
  reword->reveal();
}

// The level-ups wait until the rewards have been dismissed and the page is hidden.
void Poup_MissionPage::Clicked2() {
  reword->dismiss();
  balckboard->setActive(false);
  hide();
  popupManager->showNextLevelUp();
}

}  // namespace game
