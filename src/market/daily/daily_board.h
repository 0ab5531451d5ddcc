#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqDailyList;
}

// PENDING
class Daily : public Component {
 public:
  void setDailyData(const Request::CReqDailyList& Dailydata);
  void OnDaily();
  void ClearList();
};

}  // namespace game
