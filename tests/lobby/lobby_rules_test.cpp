/*
 * Checks the lobby's small rules by calling them directly, without a player or a server: how
 * amounts are shortened, which lines a character speaks at an hour, which face a speaker gets and
 * which hints a weekday brings. Where a rule reads tables, the test fills in just the rows it
 * needs.
 */
#include <gmock/gmock.h>

#include "core/data/short_numbers.h"
#include "core/data/tables/tables.h"
#include "lobby/home/face.h"
#include "lobby/home/talk_lines.h"
#include "lobby/weekday_star.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(AetherText, ShortensFromSixDigitsOn) {
  // The unit is chosen before rounding, so 999,999 still counts in thousands and becomes
  // "1,000.0K", not "1.0M".
  const std::pair<int, const char*> cases[] = {
      {99'999, "99999"},   {100'000, "100.0K"},   {999'999, "1,000.0K"},
      {1'000'000, "1.0M"}, {12'345'678, "12.3M"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(aetherText(amount), text);
}

TEST(TalkLines, GoBySpeakerSingleWeekdayBitAndWholeHours) {
  Tables tables;
  auto& rows = tables.tB_CHARACTER_RESPONDC.TB_CHARACTER_RESPOND;
  const auto add = [&](int speaker, int date, const char* start, const char* end) {
    auto& row = rows.emplace_back();
    row.comment = rows.size();
    row.character = speaker;
    row.date = date;
    row.starttime = start;
    row.endtime = end;
  };
  add(3007, 0, "6:30", "9:00");
  add(3007, 2, "0", "23");
  add(3007, 3, "0:00", "23:59");
  add(3007, 0, "22:00", "7:00");
  add(3008, 0, "0:00", "23:59");
  const auto comments = [&](int weekday, int hour) {
    std::vector<int> found;
    for (const TalkData& line : talkLines(tables, 3007, weekday, hour)) found.push_back(line.comment);
    return found;
  };

  // Weekday 1 matches date 2, its single bit, but not date 3, which has two bits set. Only hours
  // count, both ends included: 6:30 to 9:00 holds from 6 up to and including 9. The line from
  // 22:00 to 7:00 is found neither at 6 nor at 23, as a span over midnight matches no hour.
  EXPECT_THAT(comments(1, 6), ElementsAre(1, 2));
  EXPECT_THAT(comments(0, 9), ElementsAre(1));
  EXPECT_THAT(comments(1, 23), ElementsAre(2));
  EXPECT_THAT(comments(7, 10), ElementsAre());
}

TEST(TalkLines, OneSpeakersFacesAreShifted) {
  // Only this one face of this one speaker changes. Its neighbour 1511 and the empty 0 stay.
  EXPECT_EQ(faceOfSpeaker(3012, 1510), 1600);
  EXPECT_EQ(faceOfSpeaker(3012, 1511), 1511);
  EXPECT_EQ(faceOfSpeaker(3012, 0), 0);
  EXPECT_EQ(faceOfSpeaker(3007, 1001), 1001);
}

TEST(StarHints, AreTheEverydayOnesAndTheWeekdays) {
  Tables tables;
  for (int idx = 1; idx <= 12; ++idx) {
    auto& row = tables.tB_FLOATING_TEXTC.TB_FLOATING_TEXT.emplace_back();
    row.idx = row.text = idx;
  }
  // Hints 1, 9, 10 and 11 come on both days. Weekday 2 adds hint 4, in order of idx, and weekday 7
  // adds none.
  EXPECT_THAT(starHints(tables, 2), ElementsAre(1, 4, 9, 10, 11));
  EXPECT_THAT(starHints(tables, 7), ElementsAre(1, 9, 10, 11));
}

}  // namespace
}  // namespace game
