/*
 * Picks one story's rows out of the numbered story tables and finds its texts. The constructor
 * derives the volume once from the story number, and row and line then work from that choice. The
 * rows are pointers into the tables, so the tables must outlive the script and stay unmoved.
 */
#include "story/player/script.h"

#include <algorithm>

#include "core/data/tables/scan.h"
#include "core/data/tables/tables.h"

namespace game {
namespace {

// Story 10002 gives 10002 / 10000 = 1. Range 5 is kept in volume 2, so 50001 gives 5 and then 2.
int volumeOf(int story) {
  constexpr int kStoriesInARange = 10000, kBattleRange = 5, kBattleVolume = 2;
  const int StoryDataNum = story / kStoriesInARange;
  return StoryDataNum == kBattleRange ? kBattleVolume : StoryDataNum;
}

}  // namespace

std::array<Cue, kStageSlots> cuesOf(const ScriptRow& row) {
  return {{{row.actor1, row.face1, row.emotion1},
           {row.actor2, row.face2, row.emotion2},
           {row.actor3, row.face3, row.emotion3}}};
}

Script::Script(const Tables& tables, int story) : tables_(&tables), volume_(volumeOf(story)) {
  const std::array volumes{&tables.tB_UserData_StoryData1.TB_STORY_DATA1,
                           &tables.tB_UserData_StoryData2.TB_STORY_DATA2,
                           &tables.tB_UserData_StoryData3.TB_STORY_DATA3};
  // A number outside the three volumes leaves no rows, so row returns null for it.
  if (volume_ < 1 || volume_ > std::ssize(volumes)) return;
  rows_ = allMatches(*volumes[volume_ - 1], [story](const ScriptRow& row) { return row.idx == story; });
}

const ScriptRow* Script::row(int sequence) const {
  const auto match = std::ranges::find(rows_, sequence, &ScriptRow::sequence);
  return match == rows_.end() ? nullptr : *match;
}

std::string Script::line(const ScriptRow& row) const {
  const std::string* text = nullptr;
  if (volume_ == 1) text = textById(tables_->tB_TEXT_STORY1C.TB_TEXT_STORY1, row.comment);
  if (volume_ == 2) text = textById(tables_->tB_TEXT_STORY2C.TB_TEXT_STORY2, row.comment);
  if (volume_ == 3) text = textById(tables_->tB_TEXT_STORY3C.TB_TEXT_STORY3, row.comment);
  return text ? *text : "";
}

}  // namespace game
