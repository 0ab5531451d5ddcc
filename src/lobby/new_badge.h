#pragma once

#include "core/game.h"

namespace game {

class UserData;
namespace Request {
struct CReqUserMail;
}

/// A lobby badge that shows while the album or the mailbox holds something new.
class CheckNew : public Component {
 public:
  static constexpr int kAlbum = 1, kMail = 2;

  void OnNewCheck();
  void recvMail(const Request::CReqUserMail& reply);

  int type = kAlbum;

 private:
  Found<UserData> userData{"UserData"};
};

}  // namespace game
