/*
 * Plays a keyword's talk in the lobby. setkeywordTalk finds the lines, places the speaker and
 * shows the first line, and each tap moves on by one sequence number. A tap on the last line asks
 * for the reward, or leaves if the keyword is already marked as rewarded. Exitfunc leads through
 * the curtain to close, which empties the stage for the next talk.
 */
#include "story/keywords/keyword_talk.h"

#include "core/data/characters.h"
#include "core/data/picture_paths.h"
#include "core/data/tables/scan.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/rewards/reward_icon.h"
#include "core/shell/sound_manager.h"
#include "lobby/lobby_screen.h"
#include "story/dialog/dialog_box.h"
#include "story/figure.h"

namespace game {
namespace {

/// The first line is spoken as the curtain opens.
constexpr float kFirstVoiceDelay = 0.3f;

}  // namespace

COMPONENT(KeywordTalk) {
  FIELD(reward);
  FIELD(enji);
  FIELD(charslotloc);
  FIELD(dialogloc);
  FIELD(rewardloc);
  FIELD(Txt);
  FIELD(particle);
  HANDLER(clicked);
  HANDLER(Exitfunc);
  CALLBACK(recvKeyword);
}

void KeywordTalk::setkeywordTalk(int keywordidx) {
  idx = keywordidx;
  const Line* first = scanLines();
  // The caller has already switched the lobby off and raised the curtain, so close has to undo
  // both.
  if (!first) return close();

  lodingCanvasSc->Func_LoadScene();
  const auto* keyword = rowByIdx(userData->tB_KEYWORD_LISTC.TB_KEYWORD_LIST, idx);
  if (keyword) Txt->setText("Q : " + uiText(keyword->name));
  nowscene = 1;
  // The figure must stand before showLine, which takes the first child of charslotloc. It is made
  // once, from the first line's actor; later lines change only its face and emote.
  setFigureOrder(*instantiate(actorPath(speakerId(first->actor)), *charslotloc), kFigureOrder);
  showLine(*first);
  setActive(true);
  startRoutine(speakLater(first->voice));
}

/// Notes the keyword's last line and gives its first, if it has one. The table is sorted by keyword.
const KeywordTalk::Line* KeywordTalk::scanLines() {
  const Line* first = nullptr;
  for (const Line& line : userData->tB_KEYWORD_DATAC.TB_KEYWORD_DATA) {
    // Stopping here relies on the sorting. The last row met sets limitscene, so the sequences must
    // rise within a keyword too: 1, 2, 3 gives 3.
    if (line.idx > idx) break;
    if (line.idx != idx) continue;
    if (line.sequence == 1 && !first) first = &line;
    limitscene = line.sequence;
  }
  return first;
}

void KeywordTalk::showLine(const Line& line) {
  logDebug("{}", line.face);
  const Object& figure = *charslotloc->child(0);
  showExpression(figure, keywordExpression(line.face, line.actor));
  showEmote(figure, line.emotion);
  dialogloc->destroyChildren();
  showDialog(*dialogloc, kTalkBox, uiText(line.comment), uiText(nameTextId(line.actor)));
}

// The voice is taken by value, because the routine goes on after its caller has returned.
Routine KeywordTalk::speakLater(std::string voice) {
  co_await seconds(kFirstVoiceDelay);
  sound->CharChange(voice);
}

void KeywordTalk::clicked() {
  // Taps are ignored while the talk closes and once the reward cover is up, so the reward is not
  // requested twice.
  if (onTimer || reward->active()) return;
  if (nowscene == limitscene) {
    if (userData->getKeywordstate(idx) == kKeywordRewarded) return Exitfunc();
    send(Message::CUserRewardKeyword{.keyword_idx = idx}, *this, "recvKeyword");
    return reward->setActive(true);
  }
  ++nowscene;
  for (const Line& line : userData->tB_KEYWORD_DATAC.TB_KEYWORD_DATA) {
    if (line.idx != idx || line.sequence != nowscene) continue;
    showLine(line);
    sound->CharChange(line.voice);
  }
}

void KeywordTalk::recvKeyword(const Request::CReqUserRewardKeyword& reply) {
  const bool granted = !refused(reply);
  if (granted) userData->copyStatus(reply.userinfo);
  // The status above is kept even if the talk has gone; what follows touches its objects.
  if (!alive()) return;
  if (!granted) return Exitfunc();
  addRewards(*rewardloc, reply.reward);
  sound->SFXChange(kFanfare);
  enji->setActive(true);
  particle->restart();
}

void KeywordTalk::Exitfunc() {
  // The flag lets repeated calls start just one closing; close resets it.
  if (!std::exchange(onTimer, true)) startRoutine(closeLater());
}

Routine KeywordTalk::closeLater() {
  lodingCanvasSc->raise();
  co_await seconds(LodingCanvasSc::kClosingWait);
  close();
}

/// Brings the lobby back and lowers the curtain.
void KeywordTalk::close() {
  onTimer = false;
  enji->setActive(false);
  reward->setActive(false);
  for (const auto& holder : {rewardloc, charslotloc, dialogloc}) holder->destroyChildren();
  mainCanvasSc->Set_MainCanvas(true, kModeKeyword);
  mainCanvasSc->OnLobby = true;
  lodingCanvasSc->Func_LoadScene();
}

}  // namespace game
