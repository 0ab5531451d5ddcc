/*
 * Opens the card screen with a chosen collection and checks its grids, panels and level-ups
 * against the player's record and the server's account. The grids Kind0 to Kind3 each hold one
 * kind of card, and a tap on a tile opens the panel where a level can be bought with copies and
 * gold. Edits made on the server after the lobby is reached show up once the screen has fetched
 * its list; tests hold or refuse replies to see the states between.
 */
#include "core/data/user_data.h"
#include "lobby/cards/card_screen.h"
#include "support/steps.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr auto kLevelUp = "/user/usercardlevelup";

class Cards : public Journey {
 protected:
  /// Cards are {number, {copies, level}}.
  void openWith(std::map<int, server::Card> cards, int gold = 10'000) {
    player.enterLobby([&](server::Player& account) {
      account.cards = cards;
      account.gold = gold;
    });
    open();
  }

  void open() { go(player, "CardButton", "CardCanvas"); }

  std::vector<std::string> pictures(const std::string& grid) {
    std::vector<std::string> names;
    for (int i = 0; i < player.find(grid)->childCount(); ++i) {
      names.push_back(player.picture(fmt::format("{}/{}/Picture", grid, i)));
    }
    return names;
  }
};

TEST_F(Cards, OwnedCardsStandByKindInTableOrder) {
  player.enterLobby([](server::Player& account) {
    account.cards = {{5001, {2, 1}}, {5002, {1, 1}}, {5003, {7, 5}},  {5012, {0, 2}}, {5020, {12, 3}},
                     {4001, {1, 1}}, {4007, {4, 2}}, {4021, {13, 1}}, {6005, {1, 1}}};
  });
  // With the table turned round, tiles that merely followed the card numbers would come out in the
  // wrong order.
  std::ranges::reverse(player.record().tB_CARD_LISTC.TB_CARD_LIST);
  open();
  player.snapshot("cards");
  EXPECT_THAT(pictures("Kind3"), ElementsAre("5020", "5012", "5003", "5002", "5001"));
  // Five tiles need two rows of 228, hence 456; the two tiles of Kind0 fit in one.
  EXPECT_EQ(player.find("Kind3")->size(), Vec2(677, 456));
  EXPECT_EQ(player.find("Kind0")->size(), Vec2(677, 228));

  // The reversed table puts card 5001 at Kind3/4: its 2 copies of 2 are enough, so it has mark and
  // arrow. Card 5003 is at its top level and keeps the mark without the arrow. Kind1 shows a bare
  // count, and Kind2 no text.
  const struct {
    std::string tile;
    std::vector<std::string> texts;
    bool mark, arrow;
  } tiles[] = {
      {"Kind3/4", {"Level 1", "2 / 2"}, true, true},
      {"Kind3/3", {"Level 1", "1 / 2"}, false, false},
      {"Kind3/2", {"Level 5", "MAX"}, true, false},
      {"Kind1/0", {"13"}, false, false},
      {"Kind2/0", {}, false, false},
  };
  for (const auto& expected : tiles) {
    SCOPED_TRACE(expected.tile);
    EXPECT_EQ(player.texts(expected.tile), expected.texts);
    EXPECT_EQ(player.shows(expected.tile + "/Mark"), expected.mark);
    EXPECT_EQ(player.shows(expected.tile + "/Arrow"), expected.arrow);
  }
  EXPECT_FALSE(player.shows("Kind2/0/Count"));

  std::ranges::reverse(player.record().tB_CARD_LISTC.TB_CARD_LIST);
  // Has the open screen lay out its tiles again by the next frame, now in the restored order of
  // the table.
  player.the<Canvas_Card>().Testing = true;
  player.frames(1);
  EXPECT_THAT(pictures("Kind0"), ElementsAre("4001", "4007"));
}

TEST_F(Cards, EveryCardHasAPanelThatFits) {
  player.enterLobby();
  // Done once the lobby is reached, because the list of all cards is read from the player's
  // record.
  server.editPlayer([&](server::Player& account) {
    for (const auto& card : player.record().tB_CARD_LISTC.TB_CARD_LIST) account.cards[card.idx] = {3, 1};
  });
  open();
  const std::array panels{"EpisodeCard", "MemoryCard", "EventCard", "CharacterCard"};
  for (const int kind : {3, 0, 1, 2}) {
    const auto tiles = player.find(fmt::format("Kind{}", kind))->children();
    for (const Ref<Object>& tile : tiles) {
      player.tap(tile).waitFor(panels[kind]);
      for (Component* component : world().shownComponents()) {
        if (auto* label = dynamic_cast<Text*>(component)) {
          EXPECT_FALSE(label->overflows()) << label->text();
        }
      }
      if (tile == tiles.back()) player.wait(1).snapshot(fmt::format("card-panel-{}", kind));
      player.tap("ClosePage");
    }
  }
}

TEST_F(Cards, AnEpisodeCardsArtworksOpenWithItsLevel) {
  // The level that opens an artwork differs by card: at level 3, card 4005 shows one and 4007 all
  // three, while 4006 shows two at level 4. Picture 216 stands for an artwork still locked.
  openWith({{4005, {0, 3}}, {4006, {0, 4}}, {4007, {0, 3}}});
  const auto thumbnails = [&](int tile) {
    player.tap(fmt::format("Kind0/{}", tile));
    return std::array{player.picture("Artwork1"), player.picture("Artwork2"), player.picture("Artwork3")};
  };
  EXPECT_THAT(thumbnails(2), ElementsAre("3171", "3172", "3173"));
  EXPECT_EQ(player.snapshot("card-top-level").text("Copies/Label"), "MAX");
  EXPECT_FALSE(player.shows("LevelUp"));
  player.tap("ClosePage");
  EXPECT_THAT(thumbnails(0), ElementsAre("3151", "216", "216"));
  player.tap("ClosePage");
  EXPECT_THAT(thumbnails(1), ElementsAre("3161", "3162", "216"));

  EXPECT_FALSE(player.tap("Artwork3").shows("ArtworkViewer"));
  EXPECT_EQ(player.tap("Artwork2").wait(0.3f).snapshot("card-artwork").picture("ArtworkViewer"), "3162");
  EXPECT_EQ(player.tap("ArtworkViewer").tap("Artwork1").picture("ArtworkViewer"), "3161");
  EXPECT_TRUE(player.tap("ArtworkDimmer").canTap("ClosePage"));
}

TEST_F(Cards, ALevelTakesBothCopiesAndGold) {
  // Only card 5001 can rise: 5002 has copies in plenty but asks for more than 300 gold, and 5003
  // has a single copy.
  openWith({{5001, {2, 1}}, {5002, {9, 2}}, {5003, {1, 1}}}, /*gold=*/300);
  // The first tile is opened again after one that cannot rise, to catch a panel that keeps the
  // state of the card before.
  for (const int tile : {0, 1, 0, 2}) {
    player.tap(fmt::format("Kind3/{}", tile));
    EXPECT_EQ(player.canTap("LevelUp"), tile == 0) << tile;
    EXPECT_EQ(player.shows("Offer/Mark"), tile == 0) << tile;
    player.tap("ClosePage");
  }
}

TEST_F(Cards, ALevelUpReachesTheRecordAndTheTile) {
  openWith({{4001, {3, 1}}, {5011, {9, 1}}});
  player.snapshot("cards-few");
  // Holding the reply keeps the level-up under way long enough to see that the screen cannot be
  // left meanwhile.
  server.fail(kLevelUp, Fault::hold());
  player.tap("Kind0/0").tap("LevelUp").waitUntil([&] { return server.heldCount() == 1; });
  EXPECT_FALSE(player.canTap("HomeButton"));
  server.release();
  player.waitFor("CardLevelUp").wait(0.5f).snapshot("card-level-up");
  EXPECT_THAT(player.texts("CardLevelUp/Levels"), ElementsAre("1", "2"));
  const int rewards = player.find("CardLevelUp/Icons")->childCount();
  EXPECT_GT(rewards, 0);
  EXPECT_EQ(player.gold(), server.player().gold);
  EXPECT_LT(player.gold(), 10'000);
  // Of 3 copies the level took 2, which leaves 1 of the 2 that the next one needs.
  EXPECT_THAT(player.tap("CardLevelUp/Ok").texts("Kind0/0"), ElementsAre("Level 2", "1 / 2"));
  EXPECT_FALSE(player.shows("Kind0/0/Mark"));

  // Read before the purchase, since the level-up must announce the very effect that the panel
  // promised.
  const std::string nextEffect = player.tap("Kind3/0").text("NextEffect/Value");
  player.tap("LevelUp").waitFor("CardLevelUp").wait(0.5f).snapshot("card-level-up-rare");
  EXPECT_EQ(player.text("CardLevelUp/Message"), nextEffect);
  EXPECT_EQ(player.tap("CardLevelUp/Ok").text("Kind3/0/Level"), "Level 2");
}

TEST_F(Cards, ARefusedLevelUpLeadsBackToTheTitle) {
  openWith({{5001, {2, 1}}});
  server.fail(kLevelUp, Fault::refusal());
  player.tap("Kind3/0").tap("LevelUp").waitFor("AlertRelogin");
  // The cover laid over the screen during the request has to go as well as the popup.
  EXPECT_FALSE(player.shows("CardLevelUpCover"));
  EXPECT_FALSE(player.shows("CardLevelUp"));
  player.tap("AlertRelogin").waitForGone("CardCanvas");
}

TEST_F(Cards, ARefusedListIsToldAndTheCardsKnownBeforeStay) {
  player.enterLobby([](server::Player& account) { account.cards = {{5001, {1, 1}}}; });
  // The server now knows a card that the player's record does not; as the list is refused, only
  // the known one may appear.
  server.editPlayer([](server::Player& account) { account.cards[5002] = {1, 1}; });
  server.fail("/user/usercard", Fault::onlyResult(server::kInvalid));
  player.tap("CardButton").tap("AlertOk").waitFor("CardCanvas");
  EXPECT_THAT(pictures("Kind3"), ElementsAre("5001"));
  EXPECT_FALSE(player.shows("NoCards3"));
}

TEST_F(Cards, LeavingTheScreenGivesItsPicturesBack) {
  openWith({{5001, {1, 1}}});
  // A weak pointer does not keep the sprite alive, so it expires only when its last owner has let
  // go.
  const std::weak_ptr picture = player.find("Kind3/0/Picture")->get<Image>()->sprite;
  // Drawn in two frames, so that its texture is made.
  engine::world().draw();
  player.frames(1);
  engine::world().draw();
  player.tap("HomeButton").waitForGone("CardCanvas");
  player.settle();
  EXPECT_TRUE(picture.expired());
  open();
  // The pictures given back must load again when the screen is opened anew.
  EXPECT_THAT(pictures("Kind3"), ElementsAre("5001"));
}

}  // namespace
}  // namespace game
