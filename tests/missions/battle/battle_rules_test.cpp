/*
 * Checks the arithmetic of a battle without playing one: the strength of a party, the blows of
 * cards and monsters, the hand dealt, the digits shown and the tips picked. Chance comes in
 * through a Dice, a function from a number of sides to a roll, so a test passes its own and knows
 * the outcome. Expected figures are often left as sums, which show the parts they are made of.
 */
#include "missions/battle/battle_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "missions/battle/hit_effects.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Rolls are capped at the top face, so always(1000) gives the highest roll for any number of
// sides, such as 100 on 101 sides.
Dice always(int roll) {
  return [roll](int sides) { return std::min(roll, sides - 1); };
}

// Three slots are open at levels 1 and 3 (1 + 2 + 3 = 6), four at 4, nine at 15 and ten at 16. The
// teammate counts even from a closed slot: slot 9 adds 10 at level 1. Indexes 10 and -1 add
// nothing.
TEST(BattleRules, PowerCountsOpenCharactersTheTeammateAgainAndTheCards) {
  struct Case {
    int userLevel, teammate, weekday, amityLevels;
  };
  // Slot s has amity s + 1; slot 1 has its bonus on weekday 4.
  const Case cases[] = {
      {3, 1, 0, 6 + 2},       {4, 1, 0, 10 + 2}, {3, 1, 4, 6 + 2 * 2}, {15, 0, 7, 45 + 1},
      {16, 0, 5, 55 + 2 * 1}, {1, 9, 0, 6 + 10}, {1, 10, 0, 6},        {1, -1, 0, 6},
  };
  for (const auto& [userLevel, teammate, weekday, amityLevels] : cases) {
    const Party party{
        userLevel, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, teammate, weekday, {{1, 60, 30}, {2, 5, 7}}};
    // The 37 is the 30 + 7 of the two cards; their 60 + 5 is part of the 1065 below.
    EXPECT_EQ(powerOf(party), 50 * amityLevels + 37) << userLevel << ' ' << teammate << ' ' << weekday;
    EXPECT_EQ(hitPointsOf(party), 1065 + 100 * userLevel);
  }
}

TEST(BattleRules, FiguresOfTheLargestLevelsStopAtTheLargestInt) {
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  const auto party = [](int level, int card) {
    Party all{level, {}, 0, 0, {{1, card, card}, {2, card, card}}};
    all.amity.fill(level);
    return all;
  };
  EXPECT_EQ(powerOf(party(kMost, 0)), kMost);
  EXPECT_EQ(hitPointsOf(party(kMost, 0)), kMost);
  // Two such cards add up to twice the largest int, so the sum must be capped and not wrap.
  EXPECT_EQ(powerOf(party(1, kMost)), kMost);
  EXPECT_EQ(powerOf(party(kLeast, 0)), kLeast);
  EXPECT_EQ(hitPointsOf(party(1, kLeast)), kLeast);

  for (const int kind : {kPowerCard, kCriticalCard, kHealCard}) {
    const CardPlay play = playCard(kind, 100, {kMost, kMost, 0}, always(0));
    EXPECT_EQ(play.hit, kMost) << kind;
    if (kind == kHealCard) {
      EXPECT_EQ(play.heal, kMost);
    }
  }
}

TEST(BattleRules, EachKindOfCardHasItsOwnBlow) {
  struct Case {
    int kind;
    float percent;
    int defence, roll;
    CardPlay play;
  };
  // The raised attack is cut to 151 before the defence comes off: 151 - 200 is -49, where
  // truncating -48.5 at the end would give -48. A critical blow needs a roll below the rate, so 29
  // succeeds at 30 percent and 30 does not.
  const Case cases[] = {
      {kPowerCard, 50, 20, 0, {131}},
      {kPowerCard, 50, 200, 0, {-49}},
      {kCriticalCard, 30, 20, 29, {182, 0, true}},
      {kCriticalCard, 30, 20, 30, {81}},
      {kCriticalCard, 100, 0, 1000, {202, 0, true}},
      {kHealCard, 15, 500, 0, {101, 184}},
      {kPlainCard, 50, 20, 0, {0}},
      {9, 50, 20, 0, {0}},
  };
  for (const auto& [kind, percent, defence, roll, play] : cases) {
    EXPECT_EQ(playCard(kind, percent, {101, 1230, defence}, always(roll)), play) << kind << ' ' << roll;
  }
}

TEST(BattleRules, AMonstersCriticalRateWinsATieOnAHundredAndOneSides) {
  // The roll of 1000 is capped at 100, which misses a rate of 99. On 100 sides it would be 99 and
  // tie.
  for (const auto& [rate, roll, damage] : {std::array{0, 0, 9}, {0, 1, 4}, {99, 1000, 4}, {100, 1000, 9}}) {
    const MonsterStats monster{.attack = 4, .critical = rate, .critical_dmg = 9};
    EXPECT_EQ(monsterDamage(monster, always(roll)), damage) << rate << ' ' << roll;
  }
}

TEST(BattleRules, ASmallDeckIsDealtWhole) {
  EXPECT_THAT(dealHand(0, always(0)), IsEmpty());
  EXPECT_THAT(dealHand(1, always(0)), ElementsAre(0));
  EXPECT_THAT(dealHand(2, always(1)), UnorderedElementsAre(0, 1));
  EXPECT_THAT(dealHand(3, always(2)), UnorderedElementsAre(0, 1, 2));
}

TEST(BattleRules, EveryRunOfTheDiceDealsAnotherHandOfDistinctCards) {
  constexpr int kHands = 5 * 4 * 3;
  std::set<std::vector<int>> hands;
  for (int run = 0; run < kHands; ++run) {
    int rest = run;
    // Reads the run as digits of base 5, 4 and 3, the sides asked for in turn: run 23 rolls 3, 0
    // and 1. Sixty runs thus give sixty different series.
    const auto hand = dealHand(5, [&rest](int sides) { return std::exchange(rest, rest / sides) % sides; });
    EXPECT_EQ(std::set(hand.begin(), hand.end()).size(), 3u);
    hands.insert(hand);
  }
  EXPECT_EQ(std::ssize(hands), kHands);
}

TEST(BattleRules, NumbersDropLeadingZerosAndStopAtFiveNines) {
  // Each digit keeps the sign of the number, so -120 becomes -1, -2 and 0 after two empty places.
  const std::pair<int, std::string> cases[] = {
      {0, "____0"},     {7, "____7"},      {10, "___10"},     {1005, "_1005"},
      {10000, "10000"}, {100000, "99999"}, {123456, "99999"}, {-120, "__-1-20"},
  };
  for (const auto& [number, expected] : cases) {
    std::string shown;
    for (const auto digit : placeDigits(number)) shown += digit ? std::to_string(*digit) : "_";
    EXPECT_EQ(shown, expected);
  }
  EXPECT_EQ(DamegeNumber::numberset(7, DamegeNumber::kWound), "PatchRes/Ui/Number/img_seven3");
  EXPECT_EQ(DamegeNumber::numberset(-2, DamegeNumber::kCritical), "PatchRes/Ui/Number/img_zero1");
  EXPECT_EQ(DamegeNumber::numberset(7, DamegeNumber::kKindCount), "PatchRes/Ui/Number/img_zero1");
}

TEST(BattleRules, TipsAreThoseOfTheDaytimeAreaAndTheLevelUpToTheFirstLaterArea) {
  Tables tables;
  // The last row spans levels 1 to 99 but is in no answer, as it follows the row of area 9. That
  // area finds its own row at level 24 and those of area 1 from 25.
  tables.tB_MAP_INFOC.TB_MAP_INFO = {
      {1, 1, 24, 24, 101}, {2, 1, 1, 23, 102}, {3, 1, 25, 27, 103}, {4, 9, 24, 30, 104}, {5, 1, 1, 99, 105},
  };
  EXPECT_THAT(stageTips(tables, 1, 24), ElementsAre(101));
  EXPECT_THAT(stageTips(tables, 9, 24), ElementsAre(104));
  EXPECT_THAT(stageTips(tables, 9, 25), ElementsAre(103));
  EXPECT_THAT(stageTips(tables, 9, 28), IsEmpty());
}

}  // namespace
}  // namespace game
