/*
 * Holds one mail's line in the mailbox and opens the mail on a click. The list fills the row with
 * everything the opened mail will show, while a read answer changes just the state. A click raises
 * the cover and asks the server; the answer goes to Mail, which updates the rows, lowers the cover
 * and opens the reading window from this row's fields.
 */
#include "market/mail/mail_row.h"

#include "core/data/tables/scan.h"
#include "core/data/texts.h"
#include "core/net/send.h"
#include "core/shell/sound_manager.h"
#include "lobby/lobby_screen.h"
#include "lobby/new_badge.h"
#include "market/mail/mailbox.h"

namespace game {
namespace {

constexpr int kTextTimeLeft = 80148, kTextDays = 80167, kTextMailGone = 11002;
constexpr int kSecondsPerDay = 24 * 60 * 60;

}  // namespace

COMPONENT(PreFab_Mail) {
  FIELD(Sender);
  FIELD(Title);
  FIELD(RemainDateTxt);
  FIELD(Datetxt);
  FIELD(Mailbox);
  FIELD(unreadMark);
  FIELD(giftMark);
  HANDLER(clicked);
  CALLBACK(recvReadData);
}

void PreFab_Mail::setMail(const Request::CReqUserMail& data, int idx, Mail& sc, Object& black) {
  // Done before the search, so the row knows its mail and its page even if the list lacks the
  // record.
  join(idx, sc, black);
  const auto* record = rowByIdx(data.usermail, idx);
  if (!record) return;
  desc = record->description;
  attachments = {{{record->item_type, record->item_id, record->value},
                  {record->item_type1, record->item_id1, record->value1},
                  {record->item_type2, record->item_id2, record->value2}}};
  cunsum = record->consumerright;
  Sender->setText(record->sender);
  Title->setText(record->title);
  setUiText(RemainDateTxt, kTextTimeLeft);
  // Whole days, rounded down: 200000 seconds show as 2, and 80000 as 0.
  Datetxt->setText(std::to_string(record->remaintime / kSecondsPerDay) + uiText(kTextDays));
  RemainDateTxt->setActive(expires());
  Datetxt->setActive(expires());
  giftMark->setActive(hasAttachments());
  setState(record->mailstate);
}

void PreFab_Mail::setMail(const Request::CReqUserMailRead& data, int idx, Mail& sc, Object& black) {
  join(idx, sc, black);
  const auto* record = firstMatch(data.usermail, [idx](auto& read) { return read.mailidx == idx; });
  if (record) setState(record->mailstate);
}

void PreFab_Mail::clicked() {
  blackboard->setActive(true);
  send(Message::CUserMailRead{.mail_idx = mailidx}, *this, "recvReadData");
}

void PreFab_Mail::recvReadData(const Request::CReqUserMailRead& data) {
  if (!alive()) {  // A late confirmation has removed this row.
    // The cover belongs to the page, not to the row, so it still has to come down. It is tested
    // first because it may be gone as well.
    if (blackboard) blackboard->setActive(false);
    return;
  }
  // Expired or taken meanwhile: it can never be opened or taken again.
  if (refused(data, uiText(kTextMailGone))) {
    blackboard->setActive(false);
    // Deldata destroys this row, so nothing of it is used afterwards.
    return mail->Deldata(mailidx);
  }
  sound->SFXChange(kButtonSound);
  mail->setData(data);
  mail->Func_Readmail(*this);
  mainCanvasSc->New1->OnNewCheck();
  mainCanvasSc->New2->OnNewCheck();
}

void PreFab_Mail::join(int idx, Mail& page, Object& cover) {
  mailidx = idx;
  mail = page;
  blackboard = cover;
}

void PreFab_Mail::setState(int mailstate) {
  state = mailstate;
  const bool unread = state == 0;
  Mailbox->setSprite(unread ? "PatchRes/Ui/UI_Common/board_list8" : "PatchRes/Ui/UI_Common/board_list9");
  unreadMark->setActive(unread);
}

}  // namespace game
