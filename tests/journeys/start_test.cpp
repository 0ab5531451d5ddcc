/*
 * Enters the lobby with a known amount of gold and checks that it arrives and that the buttons can
 * be tapped.
 */
#include "support/journey.h"

namespace game {
namespace {

TEST_F(Journey, AReturningPlayerReachesAQuietLobby) {
  player.enterLobby([](server::Player& account) { account.gold = 1234; }).snapshot("lobby-first");
  EXPECT_EQ(player.gold(), 1234);
  EXPECT_TRUE(player.canTap("CardButton"));
}

}  // namespace
}  // namespace game
