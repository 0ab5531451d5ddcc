/*
 * Holds the loaded tables and gives read-only access to their rows under shorter names. Each
 * public member is a reference into the private `tables_`, which only the constructor fills, so
 * rows and pointers to them stay valid as long as the rulebook lives.
 */
#pragma once

#include <filesystem>

#include "core/data/tables/tables.h"

namespace server {

/// The client's own tables, under the names by which the rules know them.
class Rulebook {
  // The rows are const, so users of the rulebook cannot change a table.
  template <class Table>
  using Rows = const std::vector<typename Table::Array>&;

  // Has to stay above the references: members are initialised in the order of declaration, and
  // these bind to parts of it. They bind while the tables are still empty and see the rows once
  // the constructor's body has loaded them.
  game::Tables tables_;

 public:
  /// Throws when a table is missing or malformed.
  explicit Rulebook(const std::filesystem::path& resourceDir);
  // The references of a copy would still point into the tables of the original. Declaring this
  // also leaves the class without a move constructor.
  Rulebook(const Rulebook&) = delete;

  Rows<game::TB_REWARD_LISTC> rewards = tables_.tB_REWARD_LISTC.TB_REWARD_LIST;
  Rows<game::TB_LEVELUP_AMITYC> levelCurves = tables_.tB_LEVELUP_AMITYC.TB_LEVELUP_AMITY;
  Rows<game::TB_LEVELUP_DIRECTIONC> levelUps = tables_.tB_LEVELUP_DIRECTIONC.TB_LEVELUP_DIRECTION;
  Rows<game::TB_CHARACTERC> characters = tables_.tB_CHARACTERC.TB_CHARACTER;

  Rows<game::TB_CARD_LISTC> cards = tables_.tB_CARD_LISTC.TB_CARD_LIST;
  Rows<game::TB_LEVELUP_CARDC> episodeCardCosts = tables_.tB_LEVELUP_CARDC.TB_LEVELUP_CARD;
  Rows<game::TB_LEVELUP_CHACARDC> battleCardCosts = tables_.tB_LEVELUP_CHACARDC.TB_LEVELUP_CHACARD;
  Rows<game::TB_COSTUME_DATAC> costumes = tables_.tB_COSTUME_DATAC.TB_COSTUME_DATA;
  Rows<game::TB_ALBUMC> album = tables_.tB_ALBUMC.TB_ALBUM;

  Rows<game::TB_STORY_INFOC> stories = tables_.tB_STORY_INFOC.TB_STORY_INFO;
  Rows<game::TB_STORY_LISTC> listedStories = tables_.tB_STORY_LISTC.TB_STORY_LIST;
  Rows<game::TB_MAP_STORYC> battleStories = tables_.tB_MAP_STORYC.TB_MAP_STORY;
  Rows<game::TB_KEYWORD_LISTC> keywords = tables_.tB_KEYWORD_LISTC.TB_KEYWORD_LIST;

  Rows<game::TB_FLOATINGC> bubbles = tables_.tB_FLOATINGC.TB_FLOATING;
  Rows<game::TB_MONSTER_INVASIONC> invaders = tables_.tB_MONSTER_INVASIONC.TB_MONSTER_INVASION;
  Rows<game::TB_MAPC> areas = tables_.tB_MAPC.TB_MAP;
  Rows<game::TB_STAT_BATTLEC> stages = tables_.tB_STAT_BATTLEC.TB_STAT_BATTLE;
  Rows<game::TB_EPISODEC> episodes = tables_.tB_EPISODEC.TB_EPISODE;
  Rows<game::TB_EPISODE_TIMEBUYC> quickFinishPrices = tables_.tB_EPISODE_TIMEBUYC.TB_EPISODE_TIMEBUY;

  Rows<game::TB_GOODSC> goods = tables_.tB_GOODSC.TB_GOODS;
  Rows<game::TB_SCOUT_FC> scouts = tables_.tB_SCOUT_FC.TB_SCOUT_F;
  Rows<game::F_special_event_list_tableC> events =
      tables_.f_Special_Event_List_TableC.F_special_event_list_table;
  Rows<game::special_daily_event_list_tableC> specialDailies =
      tables_.special_Daily_Event_List_TableC.special_daily_event_list_table;
};

using AlbumRow = game::TB_ALBUMC::Array;
using CharacterRow = game::TB_CHARACTERC::Array;
using GoodsRow = game::TB_GOODSC::Array;
using InvaderRow = game::TB_MONSTER_INVASIONC::Array;
using KeywordRow = game::TB_KEYWORD_LISTC::Array;
using SpecialDailyRow = game::special_daily_event_list_tableC::Array;

}  // namespace server
