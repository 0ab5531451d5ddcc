/*
 * Shows one opened mail and claims or confirms it. A mail with attachments goes through GetReward,
 * which hides the page until the answer arrives; one without goes through GetMail, which hides its
 * row at once and lets the player carry on. Both send the same message but take its answer in
 * different methods, and a refusal in either undoes the hiding.
 */
#include "market/mail/open_mail.h"

#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/net/send.h"
#include "core/shell/rewards/reward_icon.h"
#include "core/shell/sound_manager.h"
#include "market/mail/mail_row.h"
#include "market/mail/mailbox.h"

namespace game {
namespace {

constexpr int kTextAttachments = 80149, kTextTake = 80151;

/// Those who write the mails mark a line break in either of two ways.
std::string withLineBreaks(std::string_view body) {
  // The first pattern is a backslash followed by the letter n, two characters, not a line feed.
  return replaceAll(replaceAll(body, "\\n", "\n"), "/n", "\n");
}

}  // namespace

COMPONENT(ReadMail) {
  FIELD(Title);
  FIELD(descTxt);
  FIELD(scroll);
  FIELD(Sender);
  FIELD(Day);
  FIELD(Daytext);
  FIELD(ExplainTxt);
  FIELD(GetTxt);
  FIELD(OkTxt);
  FIELD(RewardBox);
  FIELD(getrbutton);
  FIELD(getnbutton);
  HANDLER(Exitbutton);
  HANDLER(GetReward);
  HANDLER(GetMail);
  CALLBACK(recvRewardMail);
  CALLBACK(recvNotRewardMail);
}

void ReadMail::setReadmail(const PreFab_Mail& row, Mail& sc) {
  mail = sc;
  Mailidx = row.mailidx;
  logDebug("!!Test : {}", row.desc);
  Title->setText(row.Title->text());
  descTxt->setText(withLineBreaks(row.desc));
  scroll->scrollToStart();
  Sender->setText(row.Sender->text());
  Day->setText(row.Datetxt->text());
  Day->setActive(row.expires());
  Daytext->setActive(row.expires());
  setUiText(ExplainTxt, kTextAttachments);
  setUiText(GetTxt, kTextTake);
  setUiText(OkTxt, kTextOk);
  showAttachments(row);
  setActive(true);
}

void ReadMail::showAttachments(const PreFab_Mail& row) {
  const bool attached = row.hasAttachments();
  for (const auto& slot : row.attachments) {
    // With item ids 5, 0, 7 two rewards are added; with 0, 5, 7 none, as the first slot decides.
    if (attached && slot.itemid != 0) addRewards(*RewardBox, {&slot, 1});
  }
  RewardBox->setActive(attached);
  ExplainTxt->setActive(attached);
  getrbutton->setActive(attached);
  getnbutton->setActive(!attached);
}

void ReadMail::Exitbutton() {
  sound->SFXChange(kButtonSound);
  Exitfunc();
}

void ReadMail::Exitfunc() {
  RewardBox->destroyChildren();
  setActive(false);
}

void ReadMail::GetReward() {
  mail->mailclose();
  // RewardBox stays filled here, because a refusal shows this same window again.
  setActive(false);
  send(Message::CUserRewardMail{.mail_idx = Mailidx}, *this, "recvRewardMail");
}

void ReadMail::recvRewardMail(const Request::CReqUserRewardMail& data) {
  if (!alive()) return;  // The popups go only with the account.
  if (refused(data)) {
    mail->reopen();
    return setActive(true);
  }
  sound->SFXChange(kButtonSound);
  logDebug("{}", data.reward.size());
  userData->copyStatus(data.userinfo, {.skipTickets = true});
  mail->Reward(data);
  mail->Deldata(Mailidx);
  RewardBox->destroyChildren();
}

void ReadMail::GetMail() {
  mail->setListed(Mailidx, false);
  setActive(false);
  confirming_.push(Mailidx);
  // One of these requests is under way at a time. Confirming mail 4 and then 9 sends 4 at once,
  // while 9 waits in the queue for the answer to 4.
  if (confirming_.size() == 1) confirmNext();
}

void ReadMail::confirmNext() {
  send(Message::CUserRewardMail{.mail_idx = confirming_.front()}, *this, "recvNotRewardMail");
}

void ReadMail::recvNotRewardMail(const Request::CReqUserRewardMail& data) {
  if (!alive()) return;
  // Read before the pop, as this answer belongs to the old front and confirmNext sends the new
  // one. The next request goes out before the refusal check, so one refused mail does not hold up
  // the rest.
  const int idx = confirming_.front();
  confirming_.pop();
  if (!confirming_.empty()) confirmNext();
  if (refused(data)) return mail->setListed(idx, true);
  mail->Deldata(idx);
}

}  // namespace game
