#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqSpecialEventList;
}

// PENDING
class Popup_Events : public Component {
 public:
  void EventButtonSet(const Request::CReqSpecialEventList& data);
};

}  // namespace game
