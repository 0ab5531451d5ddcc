#pragma once

#include "core/game.h"
#include "core/net/replies.h"

namespace game {

/// Stands in for the lobby: counts its redraws.
class MainCanvasSc : public Component {
 public:
  void setPointData() { ++headerRedraws; }
  void Floating(const Request::CReqUserFloating&) { ++bubbleRedraws; }

  int headerRedraws = 0;
  int bubbleRedraws = 0;
};

}  // namespace game
