#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserMail;
}

// PENDING
class Mail : public Component {
 public:
  void setData(const Request::CReqUserMail& data);
};

}  // namespace game
