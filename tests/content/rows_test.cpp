/*
 * Checks properties of the rows that the game's code relies on without testing them: sort order,
 * gapless levels, matching counts between tables, and a result for each input it may ask about.
 * Most tests call the game's own rule functions on the loaded tables, so a change to either the
 * rows or the rules can fail them.
 */
#include "content/content_test.h"
#include "lobby/amity_gauge.h"
#include "lobby/home/talk_lines.h"
#include "missions/battle/battle_rules.h"
#include "story/story_state.h"

// What the client takes for granted about the rows.

namespace game {
namespace {

using ContentRows = Content;
using testing::ElementsAre;

constexpr int kEpisodeCardKind = 0, kMemoryCardKind = 1, kBattleCardKind = 3;

// Uses the member pointer as the projection of the comparison. Equal neighbours are in order,
// which is what grouped rows need.
template <class Row>
bool sortedBy(const std::vector<Row>& rows, int Row::*column) {
  return std::ranges::is_sorted(rows, {}, column);
}

TEST_F(ContentRows, AreInTheOrderAtWhichScansStopEarly) {
  EXPECT_TRUE(sortedBy(tables.tB_LEVELUP_AMITYC.TB_LEVELUP_AMITY, &TB_LEVELUP_AMITYC::Array::kind));
  EXPECT_TRUE(sortedBy(tables.tB_KEYWORD_DATAC.TB_KEYWORD_DATA, &TB_KEYWORD_DATAC::Array::idx));
  EXPECT_TRUE(sortedBy(tables.tB_MAP_INFOC.TB_MAP_INFO, &TB_MAP_INFOC::Array::area));
  EXPECT_TRUE(sortedBy(tables.tB_MONSTER_BATTLEC.TB_MONSTER_BATTLE, &TB_MONSTER_BATTLEC::Array::area));
  EXPECT_TRUE(sortedBy(tables.tB_BATTLE_DIRTEXTC.TB_BATTLE_DIRTEXT, &TB_BATTLE_DIRTEXTC::Array::text_set_id));

  std::map<int, int> lastKind;
  for (const auto& costume : tables.tB_COSTUME_DATAC.TB_COSTUME_DATA) {
    // Costumes need order only within a character, whose rows may lie apart. exchange() returns
    // the last kind and stores the new one: kinds 1, 1, 2 compare 0 with 1, 1 with 1, then 1 with
    // 2. The first 0 is the map's default.
    EXPECT_LE(std::exchange(lastKind[costume.character_idx], costume.kind), costume.kind) << costume.idx;
  }
}

TEST_F(ContentRows, GiveEveryLevelItsStepOfTheCurve) {
  // Stops short of the top level, from which there is no further step.
  for (int level = 1; level < kTopUserLevel; ++level) EXPECT_GT(experienceNeeded(tables, level), 0) << level;
  for (int level = 1; level < kTopAmityLevel; ++level) EXPECT_GT(amityNeeded(tables, level), 0) << level;
}

TEST_F(ContentRows, GiveEveryStageAMonsterThatCanBeHurt) {
  Party weakest{.userLevel = 1};
  weakest.amity.fill(1);
  const auto& stories = tables.tB_MAP_STORYC.TB_MAP_STORY;
  int levels = 0;
  for (const auto& area : tables.tB_MAPC.TB_MAP) {
    for (int level = area.lv_min; level <= area.lv_max; ++level) {
      SCOPED_TRACE(level);
      // The count runs on across the areas, so the levels must start at 1 and follow without a gap
      // or overlap: after an area of 1 to 5 the next must begin at 6.
      EXPECT_EQ(level, ++levels);
      // Level n must be the n-th story row; at() throws if the rows run out, and the count after
      // the loop catches spare ones.
      EXPECT_EQ(std::pair(stories.at(level - 1).stage, stories.at(level - 1).level),
                std::pair(area.stage, level));
      // Has to stop the test, since the next line dereferences the stats of this level.
      ASSERT_TRUE(canBeFought(tables, area.stage, level));
      EXPECT_LE(statsOf(tables, area.stage, level)->def, powerOf(weakest));
      EXPECT_FALSE(stageTips(tables, area.stage, level).empty());
    }
  }
  EXPECT_EQ(std::ssize(stories), levels);
}

TEST_F(ContentRows, FitEachKindOfCard) {
  constexpr int kEpisodeCardBase = 4000;
  const auto& episodes = tables.tB_EPISODEC.TB_EPISODE;
  const auto& battleCards = tables.tB_CARD_CHARACTERC.TB_CARD_CHARACTER;
  std::vector<int> memoryCards;
  for (const auto& card : tables.tB_CARD_LISTC.TB_CARD_LIST) {
    SCOPED_TRACE(card.idx);
    if (card.kind == kMemoryCardKind) memoryCards.push_back(card.idx);
    if (card.kind == kEpisodeCardKind) {
      // Exactly one episode may name the card, and it must be the one 4000 below it: card 4012
      // belongs to episode 12.
      EXPECT_THAT(allMatches(episodes, [&](auto& row) { return row.card_no == card.idx; }),
                  ElementsAre(rowByIdx(episodes, card.idx - kEpisodeCardBase)));
    }
    if (card.kind == kBattleCardKind) {
      // There must be as many battle rows for the card as it has levels.
      EXPECT_EQ(std::ranges::count(battleCards, card.idx, &TB_CARD_CHARACTERC::Array::idx), card.level_max);
    }
  }
  // Compares the order as well as the ids.
  EXPECT_THAT(memoryCards, testing::ElementsAreArray(kMemoryCards));
  for (const auto& card : battleCards)
    EXPECT_TRUE(card.type >= kPowerCard && card.type <= kHealCard) << card.idx;
}

TEST_F(ContentRows, GiveEveryCharacterALineAtEveryHour) {
  constexpr int kWeekdays = 7, kHours = 24;
  for (const HomeCharacter& character : kHomeCharacters) {
    for (int hour = 0; hour < kWeekdays * kHours; ++hour) {
      // Hour 30 of the week is day 1, hour 6.
      EXPECT_FALSE(talkLines(tables, speakerId(character.id), hour / kHours, hour % kHours).empty())
          << character.id << " in hour " << hour << " of the week";
    }
  }
}

TEST_F(ContentRows, KeepTheEventsRunning) {
  // An event has to be running on both dates, though it need not be the same one.
  for (const char* date : {"2024-01-01 00:00", "2090-01-01 00:00"}) {
    const auto now = parseDateTime(date);
    EXPECT_TRUE(firstRunning(tables.f_Special_Event_List_TableC.F_special_event_list_table, now));
    EXPECT_TRUE(firstRunning(tables.special_Daily_Event_List_TableC.special_daily_event_list_table, now));
    EXPECT_TRUE(firstRunning(tables.f_Noti_BannerC.F_noti_banner, now));
  }
}

}  // namespace
}  // namespace game
