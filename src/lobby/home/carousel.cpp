#include "lobby/home/carousel.h"

namespace game {

// PENDING
COMPONENT(CharChangeSc) {}
void CharChangeSc::CharLevelcheck() {}
void CharChangeSc::Func_OnRight() {}
void CharChangeSc::Func_OnLeft() {}
Ref<Object> CharChangeSc::retanimeParent(int) const { return {}; }
Routine CharChangeSc::Load_Costume(int) { co_return; }
Routine CharChangeSc::CostumeAnimReset(int) { co_return; }
void CharChangeSc::talk() {}
void CharChangeSc::figureTapped() {}
void CharChangeSc::onCreate() {}
void CharChangeSc::onFrame() {}
void CharChangeSc::onHidden() {}

}  // namespace game
