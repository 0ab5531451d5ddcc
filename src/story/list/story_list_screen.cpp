/*
 * Fills the story list from the player's story table: a header for each tab, groups inside it and
 * a bar for each listed story. onCreate makes the tabs before the first Isthatload, which indexes
 * them by category. Isthatload can run again later, since it looks up groups and bars before
 * making new ones, so a refresh updates what is there. TitleNow decides which header and mark
 * showTab leaves active.
 */
#include "story/list/story_list_screen.h"

#include "core/data/tables/scan.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/debug_text.h"
#include "core/shell/loading_curtain.h"
#include "core/shell/scene_data.h"
#include "core/shell/sound_manager.h"
#include "story/dialog/tab_header.h"
#include "story/list/story_bar.h"
#include "story/list/story_group.h"

namespace game {
namespace {

constexpr int kFirstTabText = 10014, kFirstTabPicture = 101;
constexpr int kSeeText = 80105;

}  // namespace

COMPONENT(Canvas_Story) {
  FIELD(scroll);
  FIELD(MainContent);
  FIELD(tabMarks);
  HANDLER(ButtonMain);
  HANDLER(ButtonTeam);
  HANDLER(Buttonother);
  HANDLER(Show_allData);
}

void Canvas_Story::onCreate() {
  if (!sceneData) return logDebug("Canvas_Story -> NotFound : SceneData");
  showDebugText("NowScene = Story");
  sceneData->matchCanvas(object());
  sceneData->Set_Canvas_Story(*this);
  makeTabs();
  Isthatload();
}

void Canvas_Story::makeTabs() {
  for (int index = 0; index < kTabCount; ++index) {
    Tab& tab = tabs_[index];
    tab.header = instantiate<Story_Title>("PatchRes/PreFabs/PreFab_Story_Titlecategory", *MainContent);
    tab.header->object().name = fmt::format("Cat{}", index + 1);
    tab.caption = uiText(kFirstTabText + index);
    // A tab without a caption keeps its header, because Isthatload may still put groups into it;
    // only the title and picture are left out.
    if (tab.caption.empty()) continue;
    tab.header->Set_Title(tab.caption, fmt::format("category{}", kFirstTabPicture + index));
  }
}

void Canvas_Story::Isthatload() {
  for (const auto& row : userData->tB_STORY_LISTC.TB_STORY_LIST) {
    // The range check on the category also guards the index below: category 3 uses tabs_[2], while
    // 0 or 4 would fall outside the array.
    const bool isStory = row.group_no != 0 && row.category >= 1 && row.category <= kTabCount;
    if (!isStory || userData->getstorystate(row.idx) == UserData::kUnlistedStory) continue;
    const Tab& tab = tabs_[row.category - 1];
    Story_Category& group = groupOf(*tab.header, row.group_no);
    Ref<Story_StoryBar> bar = group.barOf(row.idx);
    if (!bar) bar = List_StoryBar.emplace_back(group.addBar(row.idx));
    bar->Set_Data(row.idx, row.title, kSeeText, tab.caption);
  }
  // TitleNow stays 0 until a tab has been shown, so a refresh leaves the player on the tab already
  // chosen. Without the wrapper, this first choice would play the menu sound with no tap.
  if (TitleNow == 0) sound->withoutEffects([this] { ButtonMain(); });
  sceneData->Get_LodingCanvasSc()->Func_LoadScene();
}

/// Makes the group if the tab does not have it yet.
Story_Category& Canvas_Story::groupOf(Story_Title& tab, int number) {
  const auto known = std::ranges::find(tab.List_Story_Title, number, &Story_Title_Data::Idx);
  if (known != tab.List_Story_Title.end()) return *known->obj->get<Story_Category>();

  auto& group = *instantiate<Story_Category>("PatchRes/PreFabs/PreFab_Story_BigCategory", tab.object());
  // A group's title and picture come from the same table: the last row whose idx equals the group
  // number. Without such a row the group still exists, untitled.
  const auto* header =
      lastMatch(userData->tB_STORY_LISTC.TB_STORY_LIST, [&](auto& row) { return row.idx == number; });
  if (header) group.Set_data(header->title, header->group_img);
  tab.List_Story_Title.push_back({number, group.object()});
  return group;
}

Ref<Story_StoryBar> Canvas_Story::barOf(int story) const {
  const auto* bar = firstMatch(List_StoryBar, [story](auto& bar) { return bar->InfoIdx == story; });
  return bar ? *bar : nullptr;
}

void Canvas_Story::showTab(int number) {
  // Choosing the tab on show again does nothing: no sound and no jump of the scroll.
  if (std::exchange(TitleNow, number) == number) return;
  sound->SFXChange(kMenuSound);
  for (int index = 0; index < kTabCount; ++index) {
    tabs_[index].header->setActive(index + 1 == number);
    tabMarks[index]->setActive(index + 1 == number);
  }
  scroll->scrollToStart();
}

void Canvas_Story::clearData() {
  for (const Tab& tab : tabs_) tab.header->clearData();
  List_StoryBar.clear();
  sceneData->unload_Story();
}

}  // namespace game
