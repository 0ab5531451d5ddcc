#include "core/shell/popup_hub.h"

namespace game {

void PopupManager::Func_Story_Popup(int, const std::string&, int) {}  // PENDING

}  // namespace game
