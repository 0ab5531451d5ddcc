/*
 * Keeps a folding column of story bars under a header; one flag governs the bars already listed
 * and those added later.
 */
#include "story/list/story_group.h"

#include "core/data/tables/scan.h"
#include "core/data/texts.h"
#include "core/shell/sound_manager.h"
#include "story/list/story_bar.h"

namespace game {

COMPONENT(Story_Category) {
  FIELD(Textstring);
  FIELD(Catimg);
  FIELD(arrow);
  HANDLER(View_data);
}

void Story_Category::Set_data(int Textstr, int Imgstr) {
  Textstring->setText(uiText(Textstr));
  Catimg->setSprite(fmt::format("PatchRes/Category/{}", Imgstr));
}

void Story_Category::View_data() {
  constexpr float kQuarterTurn = 90;
  sound->SFXChange(kButtonSound);
  View = !View;
  arrow->rotation = View ? 0 : kQuarterTurn;
  for (const auto& entry : List_Story_Category) entry.obj->setActive(View);
}

Ref<Story_StoryBar> Story_Category::barOf(int story) const {
  const auto* entry = rowByIdx(List_Story_Category, story);
  return entry ? entry->obj : nullptr;
}

// A bar added to a folded group stays hidden until the next View_data. Bars already listed are not
// checked, so a second call adds a second bar; barOf tells whether there is one.
Ref<Story_StoryBar> Story_Category::addBar(int story) {
  auto bar = instantiate<Story_StoryBar>("PatchRes/PreFabs/PreFab_Story_SmallStroy", object());
  bar->setActive(View);
  List_Story_Category.push_back({story, bar});
  return bar;
}

}  // namespace game
