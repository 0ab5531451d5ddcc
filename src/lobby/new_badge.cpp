#include "lobby/new_badge.h"

#include "core/data/user_data.h"
#include "core/net/send.h"

namespace game {

void CheckNew::OnNewCheck() {
  if (type == kAlbum) setActive(std::ranges::any_of(userData->userData_Album.CardNew, std::identity{}));
  if (type == kMail) sendInBackground(Message::CUserMail{}, *this, "recvMail");
}

void CheckNew::recvMail(const Request::CReqUserMail& reply) {
  // A refusal says nothing about the mailbox; the badge keeps what it last knew.
  if (reply.RESULT != 0) return logDebug("The mail list for the badge was refused: {}", reply.RESULT);
  const auto isUnread = [](const auto& mail) { return mail.mailstate == 0; };
  if (alive()) setActive(std::ranges::any_of(reply.usermail, isUnread));
}

COMPONENT(CheckNew) {
  FIELD(type);
  CALLBACK(recvMail);
}

}  // namespace game
