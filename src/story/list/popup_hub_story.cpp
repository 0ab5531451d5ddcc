// The hub's opener of the story page.

#include "core/data/tables/scan.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "core/shell/popups/large_popup.h"
#include "core/shell/sound_manager.h"
#include "story/list/story_page.h"

namespace game {
namespace {

constexpr int kUserLevelText = 80107, kPreviousStoryText = 80109;

/// A need that cannot be put into words is not asked for.
void fillIn(StoryPageData& page, const TB_STORY_INFOC::Array& info, const Tables& tables) {
  page.nextidx = info.story_continue;
  page.nextstring = info.preview;
  page.mem = {info.symbol1_amt, info.symbol2_amt, info.symbol3_amt};
  // The name and `th` are set together or not at all.
  if (const auto* name = findUiText(info.title)) {
    page.storyName = *name;
    page.th = info.ther;
  }
  if (const auto* summary = findUiText(info.summary)) page.storyLine = *summary;

  // The wording and the number of this need also go in together. A text "User" with level 12 gives
  // "User LV. 12" and 12; with level 0 or without the text, both keep their defaults.
  if (const auto* keeper = findUiText(kUserLevelText); keeper && info.level != 0) {
    page.need1 = fmt::format("{} LV. {}", *keeper, info.level);
    page.need1i = info.level;
  }
  // character1 serves twice: as the number of the name's text, and as the character whose level is
  // asked for.
  if (const auto* character = findUiText(info.character1); character && info.cha1_lv != 0) {
    page.need2 = fmt::format("{} LV. {}", *character, info.cha1_lv);
    page.need2i = info.cha1_lv;
    page.need2char = info.character1;
  }
  // 0 means that no story has to come before this one, as in Story_StoryBar::statecheck.
  if (info.story1_idx == 0) return;
  logDebug("Nextidx : {}", info.story1_idx);
  page.need3i = info.story1_idx;
  const auto* previous = rowByIdx(tables.tB_STORY_INFOC.TB_STORY_INFO, info.story1_idx);
  if (const auto* name = previous ? findUiText(previous->title) : nullptr) {
    // Without the prefix the bare name stands; without a name need3 stays empty.
    const auto* prefix = findUiText(kPreviousStoryText);
    page.need3 = prefix ? *prefix + *name : *name;
  }
}

}  // namespace

// A story that is not in the table still gets its page, with just the number, title and type
// filled in.
void PopupManager::Func_Story_Popup(int storynumber, const std::string& title, int storytype) {
  StoryPageData page{.storyidx = storynumber, .title = title, .storytype = storytype};
  const auto* info =
      lastMatch(userData->tB_STORY_INFOC.TB_STORY_INFO, [&](auto& row) { return row.idx == storynumber; });
  if (info) fillIn(page, *info, *userData);
  popup_L->StoryNeedsButtonSet(page);
  sound->SFXChange(kButtonSound);
}

}  // namespace game
