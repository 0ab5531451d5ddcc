/*
 * Opens the album from the lobby, looks at entries and compares the tiles with the player's
 * record. Each look sends a request, and its reply decides whether the entry counts as obtained
 * and as new. The tests swap in replies or edit the server's account to steer that.
 */
#include "core/data/user_data.h"
#include "lobby/album/album_screen.h"
#include "support/steps.h"

namespace game {
namespace {

constexpr auto kLook = "/user/userrewardalbum";

class Album : public Journey {
 protected:
  /// The first entry has been seen and the second is new; the third is locked.
  void SetUp() override {
    player.enterLobby([](server::Player& account) {
      account.cards = {{5001, {1, 1}}};
      account.seenAlbumEntries = {1};
    });
    EXPECT_TRUE(player.shows("New1"));
    go(player, "AlbumButton", "AlbumCanvas");
  }

  void look(const char* entry) {
    player.tap(entry);
    // Settling first lets the reply reach the record before the popup closes.
    player.settle().tap("Popup_Alum_PreFab/Close");
  }
  const UserData_Album& album() { return player.record().userData_Album; }
};

TEST_F(Album, LookingAtANewEntryClearsItsMarkAndTheLobbysBadge) {
  EXPECT_EQ(player.snapshot("album").find("Entries")->childCount(), album().count);
  EXPECT_FALSE(player.shows("Entries/0/New"));
  EXPECT_TRUE(player.shows("Entries/1/New"));
  EXPECT_EQ(player.tap("Entries/1").wait(0.3f).snapshot("album-entry").picture("Artwork"), "5001");
  EXPECT_FALSE(player.shows("Entries/1/New"));

  EXPECT_EQ(player.tap("Popup_Alum_PreFab/Close").picture("Entries/2"), "216");
  EXPECT_EQ(player.tap("Entries/2").wait(0.3f).snapshot("album-locked").picture("Artwork"), "2003");
  player.tap("Popup_Alum_PreFab/Close").tap("BackButton").waitForGone("AlbumCanvas");
  player.settle();
  EXPECT_FALSE(player.shows("New1"));
  // Looking at the locked entry is sent as well, so two looks make two requests.
  EXPECT_EQ(server.requests(kLook).size(), 2u);
}

TEST_F(Album, TheReplysOpenFlagDecidesUnlessItIsARefusal) {
  const auto flag = [](int value) {
    return Fault::body(
        fmt::format(R"({{"RESULT":0,"rewardalbum":[{{"albumidx":1,"openflag":{}}}]}})", value));
  };
  // The steps build on each other: result 100 leaves the entry as it was, 1 and 3 make it new, 2
  // makes it seen, and a success that names no entry takes it away.
  const struct {
    Fault reply;
    bool obtained, isNew;
  } steps[] = {
      {Fault::onlyResult(100), true, false},
      {flag(1), true, true},
      {flag(3), true, true},
      {flag(2), true, false},
      {Fault::onlyResult(0), false, false},
  };
  for (const auto& step : steps) {
    server.fail(kLook, step.reply);
    look("Entries/0");
    EXPECT_EQ(album().CardGet[0], step.obtained) << step.reply.text;
    EXPECT_EQ(album().CardNew[0], step.isNew) << step.reply.text;
  }
}

TEST_F(Album, AnEntryObtainedMeanwhileIsRedrawnOnRequest) {
  server.editPlayer([](server::Player& account) { account.cards[5002] = {1, 1}; });
  look("Entries/2");
  // Closing the popup does not redraw the tile, which keeps picture 216, that of a locked entry,
  // until the screen is asked.
  EXPECT_EQ(player.picture("Entries/2"), "216");
  player.the<Canvas_Album>().stateChange();
  EXPECT_EQ(player.picture("Entries/2"), "5002");
}

}  // namespace
}  // namespace game
