/*
 * Keeps the player's letters and hands over their gifts. Gifts stay in the letter until it is
 * taken, which erases it; dropping expired mail is a separate step.
 */
#include <utility>

#include "server/rules/rules.h"

namespace server {
namespace {

Mail& findMail(Turn& turn, int id) {
  require(turn.player.mail.contains(id), kInvalid);
  turn.subject = id;
  return turn.player.mail.at(id);
}

}  // namespace

void sendMail(Turn& turn, const starter::Letter& letter, const Items& gifts) {
  // The default Time stands for mail that does not expire.
  const Time expires = gifts.empty() ? Time{} : turn.now + starter::kGiftMailLife;
  // The counter only goes up, so the id of an erased mail is not used again.
  turn.player.mail[++turn.player.lastMailId] = {letter.sender, letter.title, letter.body, gifts, expires};
}

void discardExpiredMail(Turn& turn) {
  std::erase_if(turn.player.mail, [&](const auto& entry) {
    const Time expires = entry.second.expires;
    return expires != Time{} && expires <= turn.now;
  });
}

void readMail(Turn& turn, int id) { findMail(turn, id).read = true; }

void takeMail(Turn& turn, int id) {
  // The gifts are copied out first, because erasing the mail destroys them.
  turn.outcome.rewards = findMail(turn, id).gifts;
  turn.player.mail.erase(id);
  give(turn, turn.outcome.rewards);
}

// The reply carries no status, so the gifts go by mail: taking them there updates the client.
void redeemCoupon(Turn& turn, const std::string& code) {
  require(code == starter::kCouponCode, kInvalid);
  // Tests the old mark and sets it in one step, after the code has matched.
  require(!std::exchange(turn.player.couponUsed, true), kAlreadyDone);
  turn.outcome.rewards = rollReward(turn, starter::kCouponReward);
  sendMail(turn, starter::kCouponLetter, turn.outcome.rewards);
}

}  // namespace server
