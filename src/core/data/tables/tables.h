/*
 * Lists the tables once, in GAME_TABLES, from which both the struct that holds them and the loader
 * that fills them are generated. loadTables asks the given ReadResource for each text in list
 * order and returns one TableProblem for each table left without rows, so an empty result means
 * that every table has some. Lookups through scan.h then give pointers into the vectors, which
 * last only while those rows stay in place. A new table needs its row type in rows.h and a line in
 * the list, whose first argument names both the resource and the vector.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/data/tables/rows.h"
#include "core/data/tables/scan.h"

/// Every table in loading order, as X(key, wrapper, field).
#define GAME_TABLES(X)                                                                    \
  X(TB_UISTRING, TB_UISTRINGC, tB_UISTRINGC)                                              \
  X(TB_ALBUM, TB_ALBUMC, tB_ALBUMC)                                                       \
  X(TB_STORY_LIST, TB_STORY_LISTC, tB_STORY_LISTC)                                        \
  X(TB_STORY_DATA1, TB_UserData_StoryDataC, tB_UserData_StoryData1)                       \
  X(TB_STORY_DATA2, TB_UserData_StoryDataC, tB_UserData_StoryData2)                       \
  X(TB_STORY_DATA3, TB_UserData_StoryDataC, tB_UserData_StoryData3)                       \
  X(TB_STORY_INFO, TB_STORY_INFOC, tB_STORY_INFOC)                                        \
  X(TB_CARD_LIST, TB_CARD_LISTC, tB_CARD_LISTC)                                           \
  X(TB_CHARACTER, TB_CHARACTERC, tB_CHARACTERC)                                           \
  X(TB_TEXT_STORY1, TB_TEXT_STORY1C, tB_TEXT_STORY1C)                                     \
  X(TB_TEXT_STORY2, TB_TEXT_STORY2C, tB_TEXT_STORY2C)                                     \
  X(TB_TEXT_STORY3, TB_TEXT_STORY3C, tB_TEXT_STORY3C)                                     \
  X(TB_CHARACTER_PROFILE, TB_CHARACTER_PROFILEC, tB_CHARACTER_PROFILEC)                   \
  X(TB_EPISODE, TB_EPISODEC, tB_EPISODEC)                                                 \
  X(TB_OFFICE_DIRECT, TB_OFFICE_DIRECTC, tB_OFFICE_DIRECTC)                               \
  X(TB_MAP, TB_MAPC, tB_MAPC)                                                             \
  X(TB_MONSTER_INVASION, TB_MONSTER_INVASIONC, tB_MONSTER_INVASIONC)                      \
  X(TB_REWARD_LIST, TB_REWARD_LISTC, tB_REWARD_LISTC)                                     \
  X(TB_KEYWORD_DATA, TB_KEYWORD_DATAC, tB_KEYWORD_DATAC)                                  \
  X(TB_KEYWORD_LIST, TB_KEYWORD_LISTC, tB_KEYWORD_LISTC)                                  \
  X(TB_MAP_STORY, TB_MAP_STORYC, tB_MAP_STORYC)                                           \
  X(TB_LEVELUP_AMITY, TB_LEVELUP_AMITYC, tB_LEVELUP_AMITYC)                               \
  X(TB_MAP_REWARD, TB_MAP_REWARDC, tB_MAP_REWARDC)                                        \
  X(TB_MAP_CONTRIBUTE, TB_MAP_CONTRIBUTEC, tB_MAP_CONTRIBUTEC)                            \
  X(TB_CARD_CHARACTER, TB_CARD_CHARACTERC, tB_CARD_CHARACTERC)                            \
  X(TB_MONSTER_BATTLE, TB_MONSTER_BATTLEC, tB_MONSTER_BATTLEC)                            \
  X(TB_STAT_BATTLE, TB_STAT_BATTLEC, tB_STAT_BATTLEC)                                     \
  X(TB_MAP_INFO, TB_MAP_INFOC, tB_MAP_INFOC)                                              \
  X(TB_BATTLE_DIRTEXT, TB_BATTLE_DIRTEXTC, tB_BATTLE_DIRTEXTC)                            \
  X(TB_CHARACTER_RESPOND, TB_CHARACTER_RESPONDC, tB_CHARACTER_RESPONDC)                   \
  X(TB_TEXT_LIVE, TB_TEXT_LIVEC, tB_TEXT_LIVEC)                                           \
  X(TB_LEVELUP_CARD, TB_LEVELUP_CARDC, tB_LEVELUP_CARDC)                                  \
  X(TB_LEVELUP_CHACARD, TB_LEVELUP_CHACARDC, tB_LEVELUP_CHACARDC)                         \
  X(TB_MARKET_TIP, TB_MARKET_TIPC, tB_MARKET_TIPC)                                        \
  X(TB_CARD_EPISODE, TB_CARD_EPISODEC, tB_CARD_EPISODEC)                                  \
  X(TB_CARD_REWARD_INFO, TB_CARD_REWARD_INFOC, tB_CARD_REWARD_INFOC)                      \
  X(TB_CARD_CHARACTER_INFO, TB_CARD_CHARACTER_INFOC, tB_CARD_CHARACTER_INFOC)             \
  X(TB_CARD_EVENT, TB_CARD_EVENTC, tB_CARD_EVENTC)                                        \
  X(TB_EPISODE_DIRECT, TB_EPISODE_DIRECTC, tB_EPISODE_DIRECTC)                            \
  X(TB_COSTUME_DATA, TB_COSTUME_DATAC, tB_COSTUME_DATAC)                                  \
  X(TB_FLOATING, TB_FLOATINGC, tB_FLOATINGC)                                              \
  X(TB_LEVELUP_DIRECTION, TB_LEVELUP_DIRECTIONC, tB_LEVELUP_DIRECTIONC)                   \
  X(TB_MONSTER_RESPOND, TB_MONSTER_RESPONDC, tB_MONSTER_RESPONDC)                         \
  X(TB_EPISODE_TIMEBUY, TB_EPISODE_TIMEBUYC, tB_EPISODE_TIMEBUYC)                         \
  X(TB_GOODS, TB_GOODSC, tB_GOODSC)                                                       \
  X(TB_SCOUT_F, TB_SCOUT_FC, tB_SCOUT_FC)                                                 \
  X(TB_GACHA_F, TB_GACHA_FC, tB_GACHA_FC)                                                 \
  X(TB_FLOATING_TEXT, TB_FLOATING_TEXTC, tB_FLOATING_TEXTC)                               \
  X(TB_INTRO_VOICE, TB_INTRO_VOICEC, tB_INTRO_VOICEC)                                     \
  X(TB_COSTUME_RESPONE, TB_COSTUME_RESPONEC, tB_COSTUME_RESPONEC)                         \
  X(F_special_event_list_table, F_special_event_list_tableC, f_Special_Event_List_TableC) \
  X(F_noti_banner, F_noti_bannerC, f_Noti_BannerC)                                        \
  X(special_daily_event_list_table, special_daily_event_list_tableC, special_Daily_Event_List_TableC)

namespace game {

/// All static game data. The rows of "TB_MAP" are `tB_MAPC.TB_MAP`, in the order of their resource.
struct Tables {
  // Out of line, so that the many files that only read tables do not compile 53 vectors' worth of these.
  Tables();
  // Copies every row of every table. Pointers found in the source still point into the source, not
  // into the copy.
  Tables(const Tables&);
  // Has to be declared because the destructor below suppresses the implicit move; without it,
  // moving a Tables would quietly copy all rows. The vectors hand over their buffers, so row
  // pointers found earlier stay valid and now belong to the new object.
  Tables(Tables&&) noexcept;
  // Replaces the rows of all tables, so pointers into the former rows must not be used afterwards.
  // A vector may reuse its storage, in which case such a pointer could show a different row.
  Tables& operator=(const Tables&);
  // Takes over the other object's rows without copying them and gives up those held before,
  // together with the pointers into them.
  Tables& operator=(Tables&&) noexcept;
  // Frees the rows, and with them whatever pointers the lookups have given out.
  ~Tables();

// Here X uses only the wrapper and the field: the line for TB_MAP becomes the member "TB_MAPC
// tB_MAPC;". The key matters to the loader, which defines an X of its own; hence the #undef after
// the list.
#define X(key, Wrapper, field) Wrapper field;
  GAME_TABLES(X)
#undef X
};

/// A table that has no rows after loading.
struct TableProblem {
  // Missing means that the reader gave no text, Malformed that the decoder rejected it, and Empty
  // that it was valid but held no rows, as "[]" does. The table has no rows in any of the three
  // cases, so code that only reads tables need not tell them apart.
  enum class Kind { Empty, Missing, Malformed };

  // Tells the cases apart without parsing the message, whose form varies: a missing TB_MAP gives
  // "PatchRes/Json/TB_MAP: the table is missing", an empty one "tB_MAPC json err".
  Kind kind;
  std::string message;  ///< One line for the log; names the file, or the field of a table that is just empty.
};

/// Gives the text of a resource ("PatchRes/Json/TB_MAP", without extension), or nothing if there is none.
using ReadResource = std::function<std::optional<std::string>(const std::string& path)>;

/// Loads every table. One that is missing or malformed counts as empty, and loading goes on.
std::vector<TableProblem> loadTables(Tables& tables, const ReadResource& read);

}  // namespace game
