#include "story/player/dialog_list.h"

namespace game {
namespace {

constexpr Vec2 kArrowPosition{0, -3};

}  // namespace

/// A mark that a box's template may carry. It does nothing.
class Story_Dialog : public Component {};
COMPONENT(Story_Dialog) {}

COMPONENT(Story_ContentManager) { FIELD(olderTint); }

void Story_ContentManager::Set_FirstlocOnObj(Object& obj) {
  obj.setParent(object());
  obj.scale = Vec2{1};
  obj.moveToFirst();
  if (object().childCount() > 1) object().child(1)->tint = olderTint;

  Object& foot = *obj.child("Bot");
  if (!DownArrow) DownArrow = instantiate("PatchRes/PreFabs/DownArrow", foot);
  DownArrow->setParent(foot);
  DownArrow->position = kArrowPosition;
}

}  // namespace game
