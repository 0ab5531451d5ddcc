#include "story/dialog/dialog_box.h"

namespace game {

// PENDING
COMPONENT(Story_TextBox) {}

void Story_TextBox::Set_TextBox(int, const std::string&, const std::string&, const std::string&) {
}  // PENDING
void Story_TextBox::setanimating(Ref<Object>) {}  // PENDING

}  // namespace game
