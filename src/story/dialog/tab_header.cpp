/*
 * Fills a tab's caption and picture, and folds its groups: the flag is flipped first and then
 * given to each listed group, so they move together.
 */
#include "story/dialog/tab_header.h"

namespace game {

COMPONENT(Story_Title) {
  FIELD(Titleimg);
  FIELD(TitleText);
  HANDLER(View_Data);
}

void Story_Title::Set_Title(std::string imgstr, std::string_view titlestr) {
  Titleimg->setSprite(fmt::format("PatchRes/Category/{}", titlestr));
  TitleText->setText(std::move(imgstr));
}

void Story_Title::View_Data() {
  view = !view;
  for (const Story_Title_Data& group : List_Story_Title) group.obj->setActive(view);
}

void Story_Title::clearData() {
  Titleimg->sprite = {};
  object().destroy();
}

}  // namespace game
