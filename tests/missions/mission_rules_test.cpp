/*
 * Checks the rules that read the game's tables and the player's record: episodes, durations,
 * prices, medals and the conditions for opening an area. Simple rules get a table filled in the
 * test itself. Those that depend on progress share a fixture with two areas of ten levels, where a
 * test clears levels or changes the player's status and then asks again.
 */
#include <gtest/gtest.h>

#include "missions/episodes/episode_rules.h"
#include "missions/map/map_rules.h"

namespace game {
namespace {

TEST(EpisodeRules, ACardEvolvesAtExactlyItsTwoLevels) {
  Tables tables;
  tables.tB_CARD_EPISODEC.TB_CARD_EPISODE = {
      {.idx = 4001, .episode1 = 1, .episode2 = 2, .episode3 = 3, .evolution1 = 4, .evolution2 = 8}};
  // The levels lie on both sides of each threshold: 3 and 4 around evolution1, 7 and 8 around
  // evolution2.
  for (const auto& [level, episode] : {std::pair{3, 1}, {4, 2}, {7, 2}, {8, 3}}) {
    EXPECT_EQ(episodeOfCard(tables, 4001, level)->episode, episode) << "level " << level;
  }
  EXPECT_FALSE(episodeOfCard(tables, 4002, 1));
}

TEST(EpisodeRules, ADurationIsRoundedDownToItsLargestUnit) {
  for (const auto& [seconds, text] :
       {std::pair{5400, "1H"}, {3600, "1H"}, {3599, "59M"}, {60, "1M"}, {59, "59S"}}) {
    EXPECT_EQ(durationText(seconds), text);
  }
}

TEST(EpisodeRules, AQuickFinishIsPricedByWholeSeconds) {
  Tables tables;
  tables.tB_EPISODE_TIMEBUYC.TB_EPISODE_TIMEBUY = {{.time = 600, .price = 10}, {.time = 3600, .price = 30}};
  // A row applies while the time left is below its own: 599.9 is cut to 599 and costs 10, while
  // rounding up would reach 600 and cost 30. At 3600 no row is left, and the price is 0.
  for (const auto& [left, price] : {std::pair{599.9f, 10}, {600.f, 30}, {3600.f, 0}}) {
    EXPECT_EQ(quickFinishPrice(tables, left), price) << left;
  }
}

TEST(MapRules, TheNightAreasShareTheMedalsOfTheDay) {
  Tables tables;
  tables.tB_MAP_CONTRIBUTEC.TB_MAP_CONTRIBUTE = {{.area = 4, .map_cont = 0, .frame = 1},
                                                 {.area = 4, .map_cont = 5, .frame = 2},
                                                 {.area = 5, .map_cont = 1, .frame = 3}};
  // A contribution of 0 earns no medal, although a row starts at 0. Area 12 below takes the rows
  // of area 4.
  EXPECT_EQ(contributionMedal(tables, 4, 0), nullptr);
  EXPECT_EQ(contributionMedal(tables, 4, 4)->frame, 1);
  EXPECT_EQ(contributionMedal(tables, 12, 5)->frame, 2);
}

class Progress : public testing::Test {
 protected:
  Progress() {
    status.missionChapLevelOpen.resize(20);
    areas = {{.stage = 1, .lv_min = 1, .lv_max = 10}, {.stage = 2, .lv_min = 11, .lv_max = 20}};
  }
  void clear(int from, int to) {
    for (int level = from; level <= to; ++level) record.setBattleChapLevelOpen(level, true);
  }

  // Must stay first: the two references below are bound into it, and members are initialised in
  // the order of their declaration.
  UserData record;
  UserData_UserData& status = record.userData_UserData;
  std::vector<AreaRow>& areas = record.tB_MAPC.TB_MAP;
};

TEST_F(Progress, AnAreaOpensOnTheEndOfItsRunOfOpenLevels) {
  EXPECT_EQ(furthestLevel(record, areas[0]), 1);
  clear(11, 14);
  // Clearing 11 to 14 does not count while level 10 is uncleared, since that is what opens 11.
  // Once 1 to 10 are cleared too, the run reaches 15.
  EXPECT_EQ(furthestLevel(record, areas[1]), 11) << "its first level is still closed";
  clear(1, 10);
  EXPECT_EQ(furthestLevel(record, areas[0]), 10);
  EXPECT_EQ(furthestLevel(record, areas[1]), 15);
}

TEST_F(Progress, OnlyAPriceInGoldCanBeTooHigh) {
  const auto canPay = [&](int currency, int gold) {
    // Currency 3 is the one compared with Gold; currency 2 passes even with no gold at all.
    status.Gold = gold;
    return areaConditions(record, {.item_type = 1, .item_id = currency, .value = 1000}).price;
  };
  EXPECT_FALSE(canPay(3, 999));
  EXPECT_TRUE(canPay(3, 1000));
  EXPECT_TRUE(canPay(2, 0));
}

TEST_F(Progress, CharactersNeedTheirAmityAndTheEarlierOneMustHaveJoined) {
  // The two lists run in parallel: 1007 has amity 2 and 1009 has amity 1, so a demand for 2 fails
  // for the second.
  status.charidx = {1007, 1009};
  status.charLevel = {2, 1};
  status.UserLevel = 9;
  const auto ready = [&](const AreaRow& area) { return areaConditions(record, area).characters; };
  EXPECT_EQ(ready({.character1 = 1007, .character1_lv = 2, .character2 = 1009, .character2_lv = 2}),
            (std::array{true, false}));
  EXPECT_EQ(ready({.character1 = 1007, .character2 = 1011}), (std::array{true, false}));
  // 1004 is not in charidx either, yet it passes where 1011 fails.
  EXPECT_EQ(ready({.character1 = 1004, .character2 = 1009}), (std::array{true, true}));
}

TEST_F(Progress, TheAreaBeforeMustBeFinishedIfThereIsOne) {
  // Both areas ask for the one before, but the first has none and so passes with nothing cleared.
  areas[0].condition = areas[1].condition = 1;
  EXPECT_TRUE(areaConditions(record, areas[0]).previousArea);
  clear(1, 9);
  EXPECT_FALSE(areaConditions(record, areas[1]).previousArea);
  clear(10, 10);
  EXPECT_TRUE(areaConditions(record, areas[1]).previousArea);
}

}  // namespace
}  // namespace game
