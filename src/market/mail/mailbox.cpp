/*
 * Keeps the mailbox rows in step with the server and shows what a mail has brought. A full list
 * adds, refills and removes rows; a read answer touches just the mails it names. List_Mail pairs a
 * mail's idx with its row under MailBox, so findOrAddRow, Deldata and Delalldata change both
 * together. For a reward, ReadMail first hides the page with mailclose and calls Reward once the
 * answer is in.
 */
#include "market/mail/mailbox.h"

#include "core/data/tables/scan.h"
#include "core/data/texts.h"
#include "core/shell/popup_hub.h"
#include "core/shell/popups/large_popup.h"
#include "core/shell/rewards/reward_icon.h"
#include "core/shell/sound_manager.h"
#include "market/mail/mail_row.h"
#include "market/mail/open_mail.h"

namespace game {
namespace {

constexpr int kTextMailbox = 11000, kTextNoMail = 11001;

}  // namespace

COMPONENT(Mail) {
  FIELD(frame);
  FIELD(MailBox);
  FIELD(Title);
  FIELD(Title2);
  FIELD(NoMailText);
  FIELD(blackboard2);
  FIELD(ReadObj);
  FIELD(enji);
  FIELD(RewardBox);
  FIELD(blackboard);
  FIELD(Value);
  FIELD(Ok);
  FIELD(particle);
  HANDLER(mailfuncClose);
  HANDLER(close);
}

// The list

void Mail::setData(const Request::CReqUserMail& data) {
  for (const auto& record : data.usermail) {
    findOrAddRow(record.idx).setMail(data, record.idx, *this, *blackboard2);
  }
  // Deldata erases from List_Mail, so the loop walks a copy.
  for (const Mailidxdata& entry : std::vector(List_Mail)) {
    if (!rowByIdx(data.usermail, entry.idx)) Deldata(entry.idx);
  }
  showWhetherEmpty();
  setUiText(Title, kTextMailbox);
  setUiText(Title2, kTextMailbox);
  setUiText(NoMailText, kTextNoMail);
  setActive(true);
}

void Mail::setData(const Request::CReqUserMailRead& data) {
  RewardBox->destroyChildren();
  for (const auto& record : data.usermail) {
    findOrAddRow(record.mailidx).setMail(data, record.mailidx, *this, *blackboard2);
  }
  blackboard2->setActive(false);
  setActive(true);
}

void Mail::Func_Readmail(const PreFab_Mail& row) { ReadObj->setReadmail(row, *this); }

// A hidden row stays in List_Mail, so a refusal can show it again in the same place. A list that
// arrives meanwhile refills it without making it visible.
void Mail::setListed(int idx, bool listed) {
  if (const auto row = findRow(idx)) row->setActive(listed);
  showWhetherEmpty();
}

// An idx without a row removes nothing, so asking twice does no harm.
void Mail::Deldata(int idx) {
  if (const auto row = findRow(idx)) row->object().destroy();
  std::erase_if(List_Mail, [idx](const Mailidxdata& entry) { return entry.idx == idx; });
  showWhetherEmpty();
}

void Mail::Delalldata() {
  MailBox->destroyChildren();
  List_Mail.clear();
  releaseUnusedResources();
}

Ref<PreFab_Mail> Mail::findRow(int idx) const {
  const Mailidxdata* entry = rowByIdx(List_Mail, idx);
  return entry ? entry->obj : nullptr;
}

PreFab_Mail& Mail::findOrAddRow(int idx) {
  if (const auto row = findRow(idx)) return *row;
  List_Mail.push_back({idx, instantiate<PreFab_Mail>("PatchRes/PreFabs/PreFab_Mail", *MailBox)});
  return *List_Mail.back().obj;
}

void Mail::showWhetherEmpty() {
  // Hidden rows do not count: while the last visible mail is being confirmed, the text already
  // appears.
  NoMailText->setActive(std::ranges::none_of(MailBox->childList(), &Object::active));
}

// The page

void Mail::mailclose() {
  frame->setActive(false);
  setActive(false);
}

void Mail::reopen() {
  frame->setActive(true);
  setActive(true);
}

void Mail::mailfuncClose() {
  Delalldata();
  frame->Exitthis();
}

// The reward panel

void Mail::Reward(const Request::CReqUserRewardMail& data) {
  logDebug("Reward{}", data.reward.size());
  addRewards(*RewardBox, data.reward);
  setUiText(Value, kTextReceived);
  setUiText(Ok, kTextOk);
  sound->SFXChange(kFanfare);
  enji->setActive(true);
  particle->restart();
}

void Mail::close() {
  popupManager->PopupOFF();
  sound->SFXChange(kMenuSound);
  // Reward adds to this box, so it is emptied before the next mail's reward.
  RewardBox->destroyChildren();
  blackboard->setActive(false);
  enji->setActive(false);
  releaseUnusedResources();
}

}  // namespace game
