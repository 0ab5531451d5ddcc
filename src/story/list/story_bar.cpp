/*
 * Fills a story's bar, marks it by user level and reading progress, and opens its page on a tap.
 * Set_Data must store the number before levelCheck, as both checks find their row by it.
 */
#include "story/list/story_bar.h"

#include "core/data/tables/scan.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "story/story_state.h"

namespace game {

COMPONENT(Story_StoryBar) {
  FIELD(StoryNameText);
  FIELD(SeeText);
  FIELD(BlackImg);
  FIELD(Newimg);
  HANDLER(On_Click);
}

void Story_StoryBar::Set_Data(int data, int NameTextstr, int seeTextstr, const std::string& title) {
  StoryNameText->setText(uiText(NameTextstr));
  SeeText->setText(uiText(seeTextstr));
  InfoIdx = data;
  Title = title;
  levelCheck();
}

void Story_StoryBar::levelCheck() {
  const auto* info = rowByIdx(userData->tB_STORY_INFOC.TB_STORY_INFO, InfoIdx);
  // For a story of level 10, a user at 9 gets the dark bar and one at 10 goes on to statecheck.
  // Without a row the marks stay as they are.
  if (!info || userData->Get_UserLevel() >= info->level) return statecheck();
  BlackImg->setActive(true);
  Newimg->setActive(false);
}

void Story_StoryBar::statecheck() {
  const auto* info = rowByIdx(userData->tB_STORY_INFOC.TB_STORY_INFO, InfoIdx);
  if (!info) return;
  // A story that is no longer locked shows neither mark.
  const bool locked = userData->getstorystate(InfoIdx) == kStoryLocked;
  const bool itsTurn = info->story1_idx == 0 || userData->getstorystate(info->story1_idx) == kStoryRead;
  Newimg->setActive(locked && itsTurn);
  BlackImg->setActive(locked && !itsTurn);
}

void Story_StoryBar::On_Click() { popupManager->Func_Story_Popup(InfoIdx, Title, SceneData::kFromStoryList); }

}  // namespace game
