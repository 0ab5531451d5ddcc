/*
 * Checks what cards, costumes, album entries, stories and keywords cost, need and pay. Most tests
 * put the player into an exact state with edit, send a request that must be refused, remove the
 * obstacle and send it again. The result code tells a missing condition (kLocked) from a missing
 * payment (kCannotPay) and from a repeat (kAlreadyDone).
 */
#include "server_fixture.h"

namespace server {
namespace {

using Collection = ServerTest;
using Stories = ServerTest;

TEST_F(Collection, ACardLevelCostsCopiesAndGold) {
  for (const auto& [number, gold] : {std::pair(4001, 200), {5001, 300}}) {
    const Form form{{"in_idx", number}, {"in_card_idx", number}};
    const auto prepare = [&, number = number](Card card, int purse) {
      edit([&](Player& p) { p.cards[number] = card, p.gold = purse; });
    };
    // A Card is written count first: {2, 1} is two copies at level 1. The first two refusals each
    // lack one thing, a single gold piece or a single copy, while {99, 12} has plenty of both but
    // no level left to gain.
    prepare({2, 1}, gold - 1);
    EXPECT_TRUE(refused(kCannotPay, "/user/usercardlevelup", form));
    prepare({1, 1}, gold);
    EXPECT_TRUE(refused(kCannotPay, "/user/usercardlevelup", form));
    prepare({99, 12}, 99'999);
    EXPECT_TRUE(refused(kAlreadyDone, "/user/usercardlevelup", form));

    prepare({2, 1}, gold);
    const Json reply = ok("/user/usercardlevelup", form);
    EXPECT_EQ(recordOf(reply["card"], "cardidx", number)["cardlevel"], 2);
    EXPECT_EQ(recordOf(reply["card"], "cardidx", number)["cardcount"], 0);
    // The purse held exactly the price, so the gold in it now must all come from the reward list.
    EXPECT_EQ(reply["userinfo"][0]["gold"], amountIn(reply["reward"], ItemType::Currency, kGold));
  }
}

TEST_F(Collection, ACostumeReplacesOnlyItsKindOnItsCharacter) {
  edit([](Player& p) {
    // Only 100712 has to give way to 100711; the other two differ in kind or character and stay
    // on. The costume last touched is listed last, which back() relies on.
    p.costumes = {{100711, {}}, {100712, {1, true}}, {100741, {1, true}}, {100811, {1, true}}};
  });
  const Json worn = ok("/user/userequipcostume", {{"in_costume_idx", 100711}})["usercostume"];
  EXPECT_EQ(worn.back()["costumeidx"], 100711);
  for (const Json& costume : worn)
    EXPECT_EQ(costume["equipstate"] == 1, costume["costumeidx"] != 100712) << costume;
  EXPECT_EQ(ok("/user/userunequipcostume", {{"in_costume_idx", 100711}})["usercostume"].back()["equipstate"],
            0);
  EXPECT_TRUE(refused(kInvalid, "/user/userequipcostume", {{"in_costume_idx", 100761}}));
}

TEST_F(Collection, AnAlbumEntryIsLockedThenNewThenSeen) {
  const auto tapFirstEntry = [&] {
    // Tapping a locked entry is not an error: the request succeeds and the flag stays 0. A tap
    // turns 1 into 2.
    return ok("/user/userrewardalbum", {{"in_album_id", 1}})["rewardalbum"][0]["openflag"];
  };
  EXPECT_EQ(tapFirstEntry(), 0);
  ok("/user/userstoryreadcomplete", {{"in_story_idx", 10002}});
  const Json album = ok("/user/useralbum")["useralbum"];
  EXPECT_EQ(album[0]["openflag"], 1);
  EXPECT_EQ(album[1]["openflag"], 1) << "a card of the starter kit";
  EXPECT_EQ(album.back()["openflag"], 0);
  EXPECT_EQ(tapFirstEntry(), 2);
}

TEST_F(Collection, TheFavouriteIsListedFirstAndAlone) {
  const Json characters = ok("/user/userfavoritecharacter", {{"in_character_id", kKohaku}})["character"];
  ASSERT_EQ(characters.size(), 10);
  EXPECT_EQ(characters[0]["character_id"], kKohaku);
  for (const Json& character : characters)
    EXPECT_EQ(character["favor"] == 1, character["character_id"] == kKohaku);
}

TEST_F(Stories, AStoryIsUnlockedForItsPriceOnceItsNeedsAreMet) {
  // The form offers 0 ther, yet the unlocking below takes 10: the price does not come from the
  // request.
  const auto unlock = [](int story) { return Form{{"in_story_idx", story}, {"in_ther", 0}}; };
  const std::string path = "/user/userstoryremoveembargo";
  EXPECT_TRUE(refused(kLocked, path, unlock(10003))) << "the story before is unread";
  EXPECT_TRUE(refused(kLocked, path, unlock(20002))) << "amity";
  edit([](Player& p) { p.stories[10003] = StoryState::Read; });
  EXPECT_TRUE(refused(kLocked, path, unlock(10004))) << "user level";
  // Every need is met now and the purse is one ther short, so the refusal changes from kLocked to
  // kCannotPay. The two copies of card 4021 are part of the price and are used up.
  edit([](Player& p) { p.user.level = 3, p.ther = 9, p.cards[4021].count = 2; });
  EXPECT_TRUE(refused(kCannotPay, path, unlock(10004)));

  edit([](Player& p) { p.ther = 10; });
  EXPECT_EQ(ok(path, unlock(10004))["embargo"],
            Json::parse(R"([{"storyidx": 10004, "openflag": 1, "ther": 0, "usether": 10}])"));
  EXPECT_EQ(player().cards[4021].count, 0);
  EXPECT_TRUE(refused(kAlreadyDone, path, unlock(10004)));
}

TEST_F(Stories, OnlyTheFirstReadingOfAnOpenStoryPays) {
  const std::string path = "/user/userstoryreadcomplete";
  EXPECT_TRUE(refused(kLocked, path, {{"in_story_idx", 10003}}));
  const int gold = player().gold;
  const Json reply = ok(path, {{"in_story_idx", 10002}});
  EXPECT_EQ(recordOf(reply["storydata"], "storyidx", 10002)["openflag"], 2);
  EXPECT_EQ(reply["userinfo"][0]["gold"], gold + 1000);
  EXPECT_TRUE(refused(kAlreadyDone, path, {{"in_story_idx", 10002}}));

  EXPECT_TRUE(refused(kLocked, path, {{"in_story_idx", 50001}}));
  // Story 50001 is opened by a battle in progress, not by reading another story first.
  edit([](Player& p) { p.battle = {3, kMio}; });
  ok(path, {{"in_story_idx", 50001}});
}

TEST_F(Stories, AKeywordIsBoughtHeardAndRewardedInThatOrder) {
  const Form keyword{{"in_keyword_idx", 10072}};
  const auto state = [&] {
    // The flag is 0 while locked, 1 once amity level 3 allows the purchase and 3 after the reward.
    // Keyword 10072 is the second in the list of kMio, hence [1].
    return ok("/user/userkeyword", {{"in_character_id", kMio}})["userkeyword"][1]["openflag"];
  };
  EXPECT_EQ(state(), 0);
  EXPECT_TRUE(refused(kLocked, "/user/userkeywordsymboluse", keyword));
  edit([](Player& p) { p.amity[kMio].level = 3; });
  EXPECT_EQ(state(), 1);
  EXPECT_TRUE(refused(kLocked, "/user/userrewardkeyword", keyword));

  const Json cards = ok("/user/userkeywordsymboluse", keyword)["card"];
  for (const auto& [number, left] : {std::pair(4021, 2), {4022, 1}, {4023, 0}}) {
    // This reply spells card_idx and card_count, where the level-up reply has cardidx and
    // cardcount.
    EXPECT_EQ(recordOf(cards, "card_idx", number)["card_count"], left);
  }
  EXPECT_TRUE(refused(kAlreadyDone, "/user/userkeywordsymboluse", keyword));
  EXPECT_FALSE(ok("/user/userrewardkeyword", keyword)["reward"].empty());
  EXPECT_EQ(state(), 3);
  EXPECT_TRUE(refused(kAlreadyDone, "/user/userrewardkeyword", keyword));
}

}  // namespace
}  // namespace server
