/*
 * Runs the favour page from the request for its keywords to the start of a talk. Replies are first
 * stored in the user data, and Setting then draws the page from there. A row that is not yet paid
 * for calls setEnji, which opens the payment question; Func_Ok sends the purchase, and its reply
 * leads back to Setting. A paid row calls Func_Keyword, which leaves the page behind the curtain.
 */
#include "story/keywords/favour_page.h"

#include "core/data/characters.h"
#include "core/data/picture_paths.h"
#include "core/data/tables/scan.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/popups/large_popup.h"
#include "lobby/amity_gauge.h"
#include "lobby/lobby_screen.h"
#include "story/keywords/keyword_row.h"
#include "story/keywords/keyword_talk.h"

namespace game {

COMPONENT(Popup_Favor) {
  FIELD(charimg);
  FIELD(amityValue);
  FIELD(charname);
  FIELD(amityTxt);
  FIELD(ExpText);
  FIELD(transform);
  FIELD(Enjipopup);
  FIELD(Blackboard);
  FIELD(Okbutton);
  FIELD(needtxt);
  HANDLER(Func_Ok);
  HANDLER(Func_Cancel);
  HANDLER(Exitout);
  CALLBACK(keywordSuccess);
  CALLBACK(recvKeyword);
}

void Popup_Favor::RequestKeyword(Popup_L& sc) {
  parent = sc;
  send(Message::CUserKeyword{.character_id = characterInSlot(nowchar)}, *this, "keywordSuccess");
}

// The states are stored even if the page has gone in the meantime; only the drawing needs it
// alive.
void Popup_Favor::keywordSuccess(const Request::CReqUserKeyword& reply) {
  for (const auto& record : reply.userkeyword) userData->setKeywordstate(record.keywordidx, record.openflag);
  if (alive()) Setting(nowchar);
}

// RequestKeyword must have run before, since it sets the parent that is shown here. Hiding the
// blackboard also ends the wait that Func_Ok began.
void Popup_Favor::Setting(int setnum) {
  const int character = characterInSlot(setnum);
  setUiText(charname, nameTextId(character));
  if (const auto* profile = rowByIdx(userData->tB_CHARACTER_PROFILEC.TB_CHARACTER_PROFILE, character)) {
    charimg->setSprite(profilePath(profile->bust_img));
  }
  showAmity(character);
  showKeywords(character);
  Blackboard->setActive(false);
  setActive(true);
  parent->setActive(true);
}

void Popup_Favor::showAmity(int character) {
  const int level = userData->Get_CharLevel(character);
  const int points = userData->getCharExp(character);
  // Should the curve list a level twice, this page goes by the later row.
  const auto* step = lastMatch(userData->tB_LEVELUP_AMITYC.TB_LEVELUP_AMITY,
                               [level](auto& row) { return row.kind == kAmityCurve && row.level == level; });
  // Nothing is needed at the top level or when the curve has no row for the level. Otherwise 50
  // points towards an amity of 200 read "50/200".
  const int needed = step && level != kTopAmityLevel ? step->amity : 0;
  amityTxt->setNumber(level);
  amityValue->setFillAmount(progress(points, needed));
  ExpText->setText(level == kTopAmityLevel ? "MAX" : fmt::format("{}/{}", points, needed));
}

void Popup_Favor::showKeywords(int character) {
  for (const KeywordData& row : List_Keyword) {
    row.obj->setActive(row.charnum == character);
    if (row.charnum != character) continue;
    // The lock is redrawn on each visit, because it hangs on the amity level, which can change
    // while the keyword's state stays the same.
    row.obj->showLock();
    const int state = userData->getKeywordstate(row.idx);
    // A row is refilled only if its state differs from the one noted at its last refill.
    if (state == userData->getKeywordloadstate(row.idx)) continue;
    userData->setKeywordloadstate(row.idx, state);
    row.obj->setData(row.idx, *this);
  }
  // A character's rows are built together in the loop below, so a single one found here means that
  // they are all there.
  if (std::ranges::count(List_Keyword, character, &KeywordData::charnum) > 0) return;

  for (const auto& listed : userData->tB_KEYWORD_LISTC.TB_KEYWORD_LIST) {
    if (listed.character_idx != character) continue;
    const auto row = instantiate<PreFab_Favor>("PatchRes/PreFabs/Prefab_Favor", *transform);
    row->setData(listed.idx, *this);
    List_Keyword.push_back({listed.idx, character, row});
  }
}

void Popup_Favor::Exitout() {
  mainCanvasSc->OnLobby = true;
  parent->Exitthis();
}

void Popup_Favor::setEnji(int missionidx, const MemoryCardAmounts& price) {
  // Kept for Func_Ok, which takes no argument and sends this number.
  nowidx = missionidx;
  showCardPrice(needtxt, price, kWhite);
  Okbutton->setActive(markCardShortfall(needtxt, price, *userData));
  Blackboard->setActive(true);
  Enjipopup->setActive(true);
}

// The blackboard stays until the reply has redrawn the page.
void Popup_Favor::Func_Ok() {
  Enjipopup->setActive(false);
  logDebug("{}", nowidx);
  send(Message::CUserKeywordSymboluse{.keyword_idx = nowidx}, *this, "recvKeyword");
}

void Popup_Favor::Func_Cancel() {
  Blackboard->setActive(false);
  Enjipopup->setActive(false);
}

void Popup_Favor::recvKeyword(const Request::CReqUserKeywordSymboluse& reply) {
  logDebug("CReqUserKeywordSymboluse Result : {}", reply.RESULT);
  for (const auto& card : reply.card) {
    logDebug("card {} ({}) count {} level {}", card.card_idx, card.idx, card.card_count, card.card_level);
    userData->Set_Cardget(card.card_idx, true);
    userData->Set_CardCount(card.card_idx, card.card_count);
    userData->Set_CardLevel(card.card_idx, card.card_level);
  }
  for (const auto& record : reply.keyworddata) {
    logDebug("keyword {} state {}", record.keywordidx, record.openflag);
    userData->setKeywordstate(record.keywordidx, record.openflag);
  }
  for (const auto& item : reply.reward) logDebug("reward {} {} x{}", item.itemtype, item.itemid, item.value);
  userData->copyStatus(reply.userinfo);
  // Drawn last, so that a row whose state has just changed is refilled with its new look.
  if (alive()) Setting(nowchar);
}

// The wait gives the curtain time to close before the page and the lobby are switched. The curtain
// is not lowered here: setkeywordTalk does that, even for a keyword without a first line.
Routine Popup_Favor::enterTalk(int keywordidx) {
  lodingCanvas->raise();
  co_await seconds(LodingCanvasSc::kClosingWait);
  parent->Exitthis();
  mainCanvasSc->Set_MainCanvas(false, kModeKeyword);
  keyword->setkeywordTalk(keywordidx);
}

}  // namespace game
