#include "missions/invasion/invasion_popup.h"

namespace game {

// PENDING
COMPONENT(Popup_MonsterInvation) {}

void Popup_MonsterInvation::Set_MonsterInvations(int, int, int, int, const std::string&, int, int) {
}  // PENDING

}  // namespace game
