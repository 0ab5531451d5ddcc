/*
 * Plays the game with random inputs, returning home after each round, and fails on whatever breaks
 * on the way. The seed alone picks the frame rate and the account and feeds both the server and
 * the random player, which is what makes a failed run repeatable. An environment variable chooses
 * the seeds and turns the short run into the long one.
 */
#include <cstdio>
#include <cstdlib>

#include "core/data/characters.h"
#include "support/random_player.h"

namespace game {
namespace {

constexpr int kFrameRates[] = {20, 30, 60};
// A seed gets 2 x 125 = 250 inputs in the short run and 8 x 125 = 1000 in the long one.
constexpr int kInputsARound = 125;
constexpr int kShortRounds = 2, kLongRounds = 8;

/// TALVORINE_SEEDS=7 or 1-100 asks for the long run. The short one is the beginning of seeds 1 to 8.
const char* const kWantedSeeds = std::getenv("TALVORINE_SEEDS");

auto seeds() {
  int first = 1, last = 8;
  // "7" fills only `first`, so `last` follows it and seed 7 runs alone, while "1-100" fills both.
  // Text without a leading number leaves 1 to 8. The end of Range is exclusive, hence the 1 added
  // below.
  if (kWantedSeeds && std::sscanf(kWantedSeeds, "%d-%d", &first, &last) == 1) last = first;
  return testing::Range(first, last + 1);
}

void makeRich(server::Player& account) {
  account.gold = account.ther = 900'000;
  account.mp = account.skipTickets = 200;
  account.aether = 30'000;
  for (const int memoryCard : {4021, 4022, 4023}) account.cards[memoryCard].count = 200;
  // This runs after the line above, so the three memory cards end at 250 and each other card gains
  // 50.
  for (auto& [number, card] : account.cards) card.count += 50;
  account.daily = account.specialDaily = {};
}

/// The next reward of any kind brings a level-up, and with it a new character.
void makeRisingStar(server::Player& account) {
  makeRich(account);
  account.user = {3, 219};
  account.clearedLevels = {1, 2};
  for (int slot = 0; slot < kSlotCount; ++slot) account.amity[characterInSlot(slot)] = {1, 59};
  account.nextInvasion = {};
}

void makeVeteran(server::Player& account) {
  makeRich(account);
  account.user.level = 20;
  account.eventPoints = 30;
  for (int area = 1; area <= 12; ++area) account.openAreas.insert(area);
  for (int level = 1; level <= 35; ++level) account.clearedLevels.insert(level);
  for (int slot = 0; slot < kSlotCount; ++slot) account.amity[characterInSlot(slot)].level = slot + 1;
  // Set after makeRich, whose extra 50 would otherwise add to these: each episode card ends at
  // exactly 9.
  for (int episodeCard = 4001; episodeCard <= 4008; ++episodeCard) account.cards[episodeCard].count = 9;
  account.nextInvasion = {};
}

void makePoor(server::Player& account) {
  account.gold = account.ther = account.mp = account.skipTickets = 0;
  account.aether = 250;
}

/// None is a first run. There are four to three frame rates, so any twelve seeds in a row meet every pair.
constexpr void (*kAccounts[])(server::Player&) = {nullptr, makeRisingStar, makeVeteran, makePoor};

class RandomPlay : public testing::TestWithParam<int> {
 protected:
  // A failure prints the inputs and the command that repeats them. A long run that passes records
  // how often each control was tapped, which shows what the random player reached.
  void TearDown() override {
    if (HasFailure()) {
      fmt::print(
          "The last inputs:\n{}\nTo repeat: TALVORINE_SEEDS={} ./game_tests --gtest_filter='*RandomPlay*'\n",
          random.history(), seed);
    } else if (kWantedSeeds) {
      for (const auto& [control, count] : random.taps()) RecordProperty(control, count);
    }
  }

  // The order of these members matters: the seed comes first because the server and the random
  // player are built from it, and the random player also needs the player and the server.
  const int seed = GetParam();
  test::LogWatch log;
  test::TestServer server{RESOURCE_DIR, static_cast<std::uint32_t>(seed)};
  test::Player player{server};
  test::RandomPlayer random{player, server, static_cast<std::uint32_t>(seed)};
};

TEST_P(RandomPlay, BreaksNothingAndAlwaysGetsHome) {
  player.frameTime = 1.f / kFrameRates[seed % std::size(kFrameRates)];
  // Seed 7, for example, gives 7 % 3 = 1, thus 30 frames a second, and 7 % 4 = 3, thus the poor
  // account.
  const auto prepare = kAccounts[seed % std::size(kAccounts)];
  prepare ? player.enterTitle(prepare) : player.launch().frames(1);

  for (int round = kWantedSeeds ? kLongRounds : kShortRounds; round > 0 && !HasFailure(); --round) {
    random.play(kInputsARound);
    // After a failure the way home is skipped, so the printed history ends with the inputs that
    // led to it.
    if (!HasFailure()) random.goHome();
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, seeds(), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
