#include "missions/battle/battle_result.h"

namespace game {

// PENDING
COMPONENT(BattleResult) {}

void BattleResult::setWinBattleResult(const Request::CReqUserMapPlayComplate&, int, Popup_BattleEndPopup&,
                                      int) {}  // PENDING
void BattleResult::setLoseBattleResult(const Request::CReqUserMapPlayFailed&, int, Popup_BattleEndPopup&) {
}  // PENDING

}  // namespace game
