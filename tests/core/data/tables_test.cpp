/*
 * Checks how table texts in JSON become rows, how rows are searched by key, and how date texts are
 * read and compared. The loading tests give loadTables a reader that answers from a map in memory,
 * then look at the filled Tables, the paths asked for and the problems returned. The scan and date
 * tests need no fixture and work on short lists written in place.
 */
#include "core/data/tables/tables.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/data/tables/date_time.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::StartsWith;
using Kind = TableProblem::Kind;

/// Serves the given tables, and one blank row for every other.
struct TableLoading : testing::Test {
  // A nullopt value stands for a resource that cannot be found. Unlisted tables get one blank row
  // instead of an empty list, because an empty list is itself reported as a problem.
  std::vector<TableProblem> load(const std::map<std::string, std::optional<std::string>>& texts) {
    return loadTables(tables, [&](const std::string& path) -> std::optional<std::string> {
      paths.push_back(path);
      const auto given = texts.find(path.substr(path.rfind('/') + 1));
      return given == texts.end() ? "[{}]" : given->second;
    });
  }

  Tables tables;
  std::vector<std::string> paths;
};

auto isProblem(Kind kind, const std::string& start) {
  return AllOf(Field(&TableProblem::kind, kind), Field(&TableProblem::message, StartsWith(start)));
}

TEST_F(TableLoading, ReadsEachResourceOnce) {
  EXPECT_THAT(load({}), testing::IsEmpty());
  EXPECT_EQ(paths.size(), 53u);
  EXPECT_EQ(std::set(paths.begin(), paths.end()).size(), 53u);
  EXPECT_EQ(paths.front(), "PatchRes/Json/TB_UISTRING");
  EXPECT_EQ(paths.back(), "PatchRes/Json/special_daily_event_list_table");
}

TEST_F(TableLoading, MatchesColumnsByNameAndLeavesMissingOnesBlank) {
  // The text opens with a UTF-8 byte order mark, and its columns are out of order and incomplete.
  // The nested idx 9 must not replace the row's own -7, nor may artwork_front's 2 end up in
  // artwork, which stays 0.
  load({{"TB_STORY_DATA2",
         "\xEF\xBB\xBF"
         R"([{"BGM": "夜\n\u661f", "extra": [{"idx": 9}], "idx": -7, "artwork_front": 2},
                               {"idx": 8, "artwork": 3}])"}});
  const auto& script = tables.tB_UserData_StoryData2;
  ASSERT_EQ(script.TB_STORY_DATA2.size(), 2u);
  const auto& row = script.TB_STORY_DATA2[0];
  EXPECT_EQ(std::tie(row.idx, row.artwork, row.artwork_front, row.BGM, row.voice),
            std::tuple(-7, 0, 2, "夜\n星", ""));
  EXPECT_EQ(script.TB_STORY_DATA2[1].artwork, 3);
  EXPECT_TRUE(script.TB_STORY_DATA1.empty() && script.TB_STORY_DATA3.empty());
}

TEST_F(TableLoading, ABadTableCountsAsEmptyAndLoadingGoesOn) {
  const auto problems = load({{"TB_ALBUM", std::nullopt},
                              {"TB_CARD_LIST", R"([{"idx": 1}, {"idx": "2"}])"},
                              {"TB_CHARACTER", R"({"idx": 1})"},
                              {"TB_MAP", "[]"},
                              {"special_daily_event_list_table", "[]"}});
  // Problems come back in loading order. One wrongly typed idx in the second card row discards the
  // whole table, including the good first row.
  EXPECT_THAT(problems, ElementsAre(isProblem(Kind::Missing, "PatchRes/Json/TB_ALBUM: "),
                                    isProblem(Kind::Malformed, "PatchRes/Json/TB_CARD_LIST: \"idx\""),
                                    isProblem(Kind::Malformed, "PatchRes/Json/TB_CHARACTER: "),
                                    isProblem(Kind::Empty, "tB_MAPC json err"),
                                    isProblem(Kind::Empty, "special_daily_event_list_table json err")));
  EXPECT_TRUE(tables.tB_CARD_LISTC.TB_CARD_LIST.empty());
  EXPECT_EQ(tables.f_Noti_BannerC.F_noti_banner.size(), 1u);
}

TEST(Scans, DifferOnARepeatedKey) {
  const std::vector<TB_UISTRINGC::Array> rows{{1, "", "first"}, {2, "", "other"}, {1, "", "last"}};
  const auto isOne = [](const auto& row) { return row.idx == 1; };
  // With idx 1 at positions 0 and 2, textById stops at the first, lastMatch gives the address of
  // the last, and allMatches keeps both in list order.
  EXPECT_EQ(*textById(rows, 1), "first");
  EXPECT_EQ(lastMatch(rows, isOne), &rows[2]);
  EXPECT_THAT(allMatches(rows, isOne), ElementsAre(&rows[0], &rows[2]));
  EXPECT_EQ(textById(rows, 3), nullptr);
}

TEST(DateTexts, AreReadInEveryAllowedSpelling) {
  using namespace std::chrono;
  const DateTime leapDay = local_days(2024y / February / 29) + 13h + 5min;
  for (const char* text :
       {"2024-02-29 13:05:00", "2024/02/29 13:05:00", "2024-02-29T13:05", "2024/2/29 13:05"}) {
    EXPECT_TRUE(parseDateTime(text) == leapDay) << text;
  }
  // 2023 has no 29 February, and month 257 would pass for January if it were cut to eight bits.
  // Leftover characters, such as a final colon or Z, refuse the whole text too.
  for (const char* text :
       {"", "soon", "2024-02-29", "2023-02-29 13:05", "2024-257-01 00:00", "2024-02-29 24:00",
        "2024-02-29 13:05:", "2024-02-29 13:05:00Z", "2024-02-29 13:-5", "99999999999-1-1 0:0"}) {
    EXPECT_FALSE(parseDateTime(text)) << text;
  }
}

TEST(DateTexts, APeriodIncludesBothEndsAndAnUnreadableOneMatchesNoTime) {
  // The first row's start cannot be read, so it must not match although its end lies far ahead;
  // otherwise it would be returned before row 2.
  const std::vector<F_special_event_list_tableC::Array> rows{
      {.idx = 1, .start = "always", .end = "2099-01-01 00:00"},
      {.idx = 2, .start = "2025-05-01 10:00:00", .end = "2025-05-02 10:00:00"}};
  const std::pair<const char*, bool> cases[] = {{"2025-05-01 09:59:59", false},
                                                {"2025-05-01 10:00:00", true},
                                                {"2025-05-02 10:00:00", true},
                                                {"2025-05-02 10:00:01", false},
                                                {"no clock yet", false}};
  for (const auto& [now, running] : cases) {
    EXPECT_EQ(firstRunning(rows, parseDateTime(now)), running ? &rows[1] : nullptr) << now;
  }
}

}  // namespace
}  // namespace game
