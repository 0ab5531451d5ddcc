#pragma once

#include "core/game.h"

namespace game {

class Popup_BattleEndPopup;
namespace Request {
struct CReqUserMapPlayComplate;
struct CReqUserMapPlayFailed;
}  // namespace Request

// PENDING
class BattleResult : public Component {
 public:
  void setWinBattleResult(const Request::CReqUserMapPlayComplate& data, int charnum, Popup_BattleEndPopup& sc,
                          int type);
  void setLoseBattleResult(const Request::CReqUserMapPlayFailed& data, int charnum, Popup_BattleEndPopup& sc);
};

}  // namespace game
