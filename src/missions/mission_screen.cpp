#include "missions/mission_screen.h"

namespace game {

// PENDING
COMPONENT(Canvas_Mission) {}

// PENDING
void Canvas_Mission::setOpenlock(int) {}
void Canvas_Mission::setOpenNew(int) {}
void Canvas_Mission::setNewClear(int) {}

void Canvas_Mission::clearData() {}                   // PENDING
void Canvas_Mission::Set_Battle() {}                  // PENDING
void Canvas_Mission::setBattleMode(int, int, int) {}  // PENDING

void Canvas_Mission::Set_Office() {}                                                   // PENDING
void Canvas_Mission::Set_Mission() {}                                                  // PENDING
void Canvas_Mission::setChangestateMission(const Request::CReqUserPossessEpisode&) {}  // PENDING

}  // namespace game
