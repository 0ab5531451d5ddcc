/*
 * Fills the page that starts an episode and sends the request for it. setMission derives the
 * episode from the card's level, shows cost and rewards and fills the teammate picker; EtherCheck
 * decides whether the button can be pressed. clicked hides the page and sends, and recvEpStart
 * either brings it back after a refusal or records the start and opens the page of the running
 * episode.
 */
#include "missions/episodes/episode_start_page.h"

#include "core/data/picture_paths.h"
#include "core/data/texts.h"
#include "core/net/send.h"
#include "core/shell/popup_hub.h"
#include "core/shell/popups/large_popup.h"
#include "core/shell/rewards/reward_icon.h"
#include "core/shell/shortfall.h"
#include "lobby/cards/card_display.h"
#include "missions/episodes/episode_rules.h"
#include "missions/mission_screen.h"
#include "missions/teammate_picker.h"

namespace game {

COMPONENT(Popup_Mission) {
  FIELD(TitleTxt);
  FIELD(MissionValue);
  FIELD(LevelTxt);
  FIELD(RewardValue1);
  FIELD(RewardValue2);
  FIELD(NeedPoint);
  FIELD(Cardimg);
  FIELD(Starimg);
  FIELD(icon1);
  FIELD(icon2);
  FIELD(teammates);
  FIELD(button);
  HANDLER(EtherCheck);
  HANDLER(clicked);
  CALLBACK(recvEpStart);
}

void Popup_Mission::setMission(int Missionidx) {
  // Holds a card id, by which level, picture and rewards are looked up. The id of the episode
  // itself is in idx, and that is what the request carries.
  missionidx = Missionidx;
  const int cardLevel = userData->Get_CardLevel(missionidx);
  const EpisodeRow* row = firstEpisodeRow(*userData, missionidx);
  if (const auto evolved = episodeOfCard(*userData, missionidx, cardLevel)) idx = evolved->episode;
  if (row) {
    setUiText(TitleTxt, row->name);
    NeedPoint->setNumber(row->start_aether);
    showCard(cardLevel);
  }
  teammates->fill([this](int character) { return canvas_Mission->getlistepisodestatechar(character); });
  teammates->pickAvailable();
  setActive(true);
}

void Popup_Mission::showCard(int cardLevel) {
  logDebug("{}", missionidx);
  LevelTxt->setText(fmt::format("LEVEL {}", cardLevel));
  Cardimg->setSprite(cardPath(missionidx));
  if (const auto* card = rowByIdx(userData->tB_CARD_LISTC.TB_CARD_LIST, missionidx)) {
    setUiText(MissionValue, card->card_info);
    showRarity(*Starimg, card->rarity);
  }
  showEpisodeRewards(missionidx, cardLevel, {icon1, icon2}, {RewardValue1, RewardValue2});
}

void Popup_Mission::EtherCheck() {
  // Worked out in its own statement, so that NeedPoint is marked whether or not the picker is
  // ready. With 499 aether the button stays off even if a teammate is chosen.
  const bool affordable = showWhetherMet(*NeedPoint, userData->Get_ethir() >= kAetherForAnEpisode, kWhite);
  button->interactable = affordable && teammates->ready();
}

/// The frame's dimmer stays, as the cover for the request.
void Popup_Mission::showWithFrame(bool show) {
  setActive(show);
  Parent->setActive(show);
  Parent->Exitbutton->setActive(show);
}

void Popup_Mission::clicked() {
  // Hidden before the request goes out, so the button cannot be tapped again while the reply is
  // pending.
  showWithFrame(false);
  logDebug("character_id{}", teammates->character());
  logDebug("episode_id{}", idx);
  send(Message::CUserPossessEpisodeStart{.episode_id = idx, .character_id = teammates->character()}, *this,
       "recvEpStart");
}

void Popup_Mission::recvEpStart(const Request::CReqUserPossessEpisodeStart& data) {
  if (!alive()) return;
  // The page comes back as it was, with idx and the chosen teammate untouched, so the player can
  // try again.
  if (refused(data)) return showWithFrame(true);
  // Dropped only now that the start is accepted.
  teammates->stageChar = TeammatePicker::kNobody;
  // Must come before the character is read below, as that is asked of the same screen by episode
  // id.
  canvas_Mission->setChangestateMission(data);
  if (!data.userinfo.empty()) userData->copyStatus(data.userinfo.front());
  Parent->Exitthis();
  // The reply holds a list, from which the entry for this episode gives the time left; without
  // such an entry the page opens with 0 seconds.
  const auto* started = firstMatch(data.episode, [this](auto& each) { return each.episode_idx == idx; });
  popupManager->Func_MissionPage(missionidx, started ? started->remaintime : 0,
                                 canvas_Mission->getlistepisodechar(idx));
}

}  // namespace game
