#include "lobby/costumes/costume_popup.h"

namespace game {

// PENDING
COMPONENT(Popup_Costume_PreFab) {}

void Popup_Costume_PreFab::Costume_PreFab_ButtonSet(const Image&, bool, int, int, int, bool, int, int) {
}  // PENDING

}  // namespace game
