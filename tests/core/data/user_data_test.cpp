/*
 * Checks the player's record: how server replies are copied into UserData, what reads give before
 * and after that, and when the lobby is loaded or redrawn. PlayerRecord runs the record without
 * screens, on a few table rows that the fixture writes straight into it, so the numbers in the
 * tests refer to those rows. Problems and log lines gathered by the bare game show which writes
 * were turned down. The RecordOnScreen tests walk through real screens instead, and the last tests
 * check two small pure functions.
 */
#include "core/data/user_data.h"

#include "core/data/texts.h"
#include "core/shell/scene_data.h"
#include "lobby/lobby_screen.h"
#include "support/bare_game.h"
#include "support/journey.h"

namespace game {
namespace {

using namespace Request;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// A resource tree without tables, whose lobby is one bare object.
struct BlankResources {
  // Written in the constructor so that the scene exists before any later base or member can ask
  // for it.
  BlankResources() { tree.write("Scenes/Scene_Load_Main.xml", R"(<Scene><Object name="Lobby"/></Scene>)"); }

  test::TemporaryFolder tree;
};

// The order of the bases matters: the resource tree has to be built before BareGame is given its
// path, and it is destroyed after BareGame.
class PlayerRecord : BlankResources, public BareGame {
 protected:
  PlayerRecord() : BareGame(tree.path()) {
    // The members already exist here, so the problems raised while the record loaded its tables
    // are moved aside. Each test then starts with an empty list and can count just its own.
    missingTables = std::exchange(problems, {});
    record.tB_UISTRINGC.TB_UISTRING = {{.idx = kTextOk, .jap = "確認"}};
    record.tB_CARD_LISTC.TB_CARD_LIST = {{.idx = 4021}, {.idx = 5001}};
    record.tB_CHARACTERC.TB_CHARACTER = {{.idx = 1001}, {.idx = 1004}, {.idx = 1012}};
    record.tB_KEYWORD_LISTC.TB_KEYWORD_LIST = {{.idx = 70}};
    // Character 1012 owns rows 11 and 13, with a row of another character between them, so a
    // position among one character's costumes differs from the position in the table.
    record.tB_COSTUME_DATAC.TB_COSTUME_DATA = {{.idx = 11, .character_idx = 1012, .kind = 4},
                                               {.idx = 12, .character_idx = 1007},
                                               {.idx = 13, .character_idx = 1012, .kind = 1}};
    // Three areas and six levels in all: the last lv_max agrees with the six story rows. Area 4
    // and levels 0 and 7 are therefore outside the map.
    record.tB_MAPC.TB_MAP = {{.stage = 1, .lv_max = 2}, {.stage = 2, .lv_max = 4}, {.stage = 3, .lv_max = 6}};
    record.tB_MAP_STORYC.TB_MAP_STORY.resize(6);
  }

  void logIn(const char* userId, List<Data::UserInfo> status) {
    CReqDeviceLogin reply;
    reply.userinfo = std::move(status);
    reply.user_id = userId;
    record.Set_userData_UserData(reply);
  }

  /// Whether the lobby has been asked for since the last call.
  static bool lobbyLoads() {
    // A step of zero length lets a requested scene load happen without any game time passing.
    world().step(0);
    const bool loaded = static_cast<bool>(findObject("Lobby"));
    // Without the unloading, the next call would find the same object again and report a load that
    // was not asked for.
    unloadScene("Scene_Load_Main");
    return loaded;
  }

  void receiveMap(List<Data::UserMapInfo> areas) { record.BattleData({.user_map_list = std::move(areas)}); }

  // Created before the record, which enters itself in scenes.userData; members are initialised in
  // the order they are declared.
  SceneData& scenes = create<SceneData>("SceneData", /*active=*/false);
  UserData& record = create<UserData>("UserData");
  std::vector<std::string> missingTables;
};

TEST_F(PlayerRecord, RegistersItselfAndReportsEachMissingTableOnce) {
  EXPECT_EQ(scenes.userData.get(), &record);
  EXPECT_THAT(missingTables, SizeIs(53));
  EXPECT_THAT(log, testing::EndsWith("jsonLoadDone\n"));
}

TEST_F(PlayerRecord, WhicheverPartComesNinthLoadsTheLobby) {
  std::vector<std::function<void()>> fills = {[&] { logIn("1", {{}}); },
                                              [&] { record.Set_UserData_Cards({}); },
                                              [&] { record.setCharData({}); },
                                              [&] { record.Set_List_UserData_Costume({}); },
                                              [&] { record.setFloating({}); },
                                              [&] { record.Set_Userdata_Story({}); },
                                              [&] { record.setTutorialData({}); },
                                              [&] { record.Set_UserData_Card({}); },
                                              [&] { record.setMissionKeyword({}); }};
  for (int login = 0; login < std::ssize(fills); ++login) {
    record.DataClear();
    // Rotating by one before each of the nine rounds puts a different fill last every time. The
    // first round, for example, starts with the cards and ends with the login.
    std::rotate(fills.begin(), fills.begin() + 1, fills.end());
    for (const auto& fill : fills) {
      fill();
      // Asked after every fill, so a load that comes too early fails as well as one that never
      // comes.
      EXPECT_EQ(lobbyLoads(), &fill == &fills.back());
    }
  }
  EXPECT_THAT(record.List_UserData_Costume, SizeIs(kSlotCount));
  EXPECT_THAT(log,
              HasSubstr("Data(2/9) Card Data Complete information input. Next Data : Characther Data\n"));

  // This login comes after all nine parts are in. It refreshes the status from the first entry,
  // giving gold 5 and skip 3, but the user id stays "1".
  logIn("2", {{.gold = 5, .skip = 3}, {.gold = 6}});
  record.setFloating({});
  EXPECT_FALSE(lobbyLoads()) << "refreshes from the lobby are no parts of a login";
  EXPECT_EQ(std::tuple(record.get_UserId(), record.Get_Gold(), record.getSkipCouopn()),
            std::tuple("1", 5, 3));
}

TEST_F(PlayerRecord, AStatusCopyTakesTheLastEntryAndNothingFromAnAbsentOne) {
  // Each field gets its own number, so two swapped fields would show. The seventh value is the
  // skip coupon count, which copyStatus does not take over, although a login reply does.
  record.copyStatus(List<Data::UserInfo>{{.gold = 1}, {"栞守", 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}});
  record.copyStatus(One<Data::UserInfo>{});
  logIn("1", {});
  const auto& s = record.userData_UserData;
  EXPECT_EQ(s.UserNick, "栞守");
  EXPECT_THAT((std::array{s.thir, s.Gold, s.mp, s.Userexp, s.UserLevel, s.SkipCoupon, s.ethir, s.maxaether,
                          s.aetherRemainTime, s.aetherRegentTime, s.aetherRegentAmt}),
              ElementsAre(2, 3, 4, 5, 6, /*left alone*/ 0, 8, 9, 10, 11, 12));
}

TEST_F(PlayerRecord, CardsAreKeptByCardNumber) {
  const auto card = [&](int number) {
    return std::tuple(record.Get_Cardget(number), record.Get_Cardidx(number), record.Get_CardCount(number),
                      record.Get_CardLevel(number));
  };
  // In each entry the second value is the card number and the first is the value that Get_Cardidx
  // returns. 4021 is also a valid card number, so mixing up the two would show. Number 9999 is not
  // in the card table, and its entry is dropped without a problem being logged.
  record.Set_UserData_Cards({.card = {{4021, 5001, 3, 2}, {8, 9999, 1, 1}}});
  EXPECT_EQ(card(5001), std::tuple(true, 4021, 3, 2));
  EXPECT_EQ(card(9999), std::tuple(false, 0, 0, 0));
  // Neither kind of copy stores the entry's first value, so Get_Cardidx stays 0. Only kAlsoOwned
  // marks the card as owned.
  record.copyCards({{7, 4021, 5, 1}}, CardCopy::kCountAndLevel);
  EXPECT_EQ(card(4021), std::tuple(false, 0, 5, 1));
  record.copyCards({{7, 4021, 6, 1}}, CardCopy::kAlsoOwned);
  EXPECT_EQ(card(4021), std::tuple(true, 0, 6, 1));
  EXPECT_THAT(problems, IsEmpty());
}

TEST_F(PlayerRecord, TheLastFavouriteAmongTheHomeCharactersWins) {
  record.setCharData({.character = {{.character_id = 1004, .favor = 1},
                                    {.character_id = 1012, .amity_lv = 4, .amity_amt = 30, .favor = 1},
                                    {.character_id = 1001, .favor = 1}}});
  // The costume test below finds character 1012 at the same index 2. Character 1001 is a favourite
  // too and comes last in the reply, yet it does not take over.
  EXPECT_EQ(std::pair(record.Get_Favorites_character_Number(), record.Get_Current_Char()), std::pair(2, 2));
  // The level held so far, 4, moves to the "before" level as 5 is stored, while the experience is
  // replaced and not added up.
  record.copyAmity({.character_id = 1012, .amity_lv = 5, .amity_amt = 1});
  EXPECT_EQ(std::tuple(record.Get_CharbeforeLevel(1012), record.Get_CharLevel(1012), record.getCharExp(1012)),
            std::tuple(4, 5, 1));
}

TEST_F(PlayerRecord, CostumesAreKeptBySlotInTableOrder) {
  // Costume 13 is the second of character 1012 in the table, so it fills position 1. Of its two
  // entries the later wins: amount 2, and an equipstate of 2 does not count as equipped. Costume
  // 11 is not in the reply and keeps its blanks.
  record.Set_List_UserData_Costume({.usercostume = {{.costumeidx = 13, .amount = 1, .equipstate = 1},
                                                    {.costumeidx = 13, .amount = 2, .equipstate = 2}}});
  const UserData_Costume& slot = record.List_UserData_Costume.at(2);
  EXPECT_THAT(slot.FrameType, ElementsAre(4, 1));
  EXPECT_THAT(slot.amount, ElementsAre(0, 2));
  EXPECT_THAT(slot.slotGet, ElementsAre(false, true));
  EXPECT_THAT(slot.slotEquip, ElementsAre(false, false));
}

TEST_F(PlayerRecord, LaterAlbumRepliesChangeOnlyTheEntriesTheyHave) {
  const auto entries = [](const std::vector<int>& flags) {
    List<Data::UserAlbum> list;
    for (int flag : flags) list.push_back({.openflag = flag});
    return list;
  };
  const UserData_Album& album = record.userData_Album;
  // Sent before the full reply has created any entries; it leaves no trace in the four checked
  // below.
  record.copyAlbum(entries({1}));
  record.Set_UserData_Card({.useralbum = entries({0, 1, 2, 3})});
  // Only the first two entries are touched. Flag 1 makes entry 0 owned and new, while flag 3
  // leaves entry 1 as it was. LoadstateCardGet keeps what the full reply said, so it stays false
  // for entry 0.
  record.copyAlbum(entries({1, 3}));
  EXPECT_THAT(album.CardGet, ElementsAre(true, true, true, false));
  EXPECT_THAT(album.CardNew, ElementsAre(true, true, false, false));
  EXPECT_THAT(album.LoadstateCardGet, ElementsAre(false, true, true, false));
}

TEST_F(PlayerRecord, MapProgressIsStoredWithoutAScreenAndOnlyWithinTheMap) {
  receiveMap({{.map_idx = 1, .clear_level = {1}, .clear_count = 4}});
  // Areas are looked up by their number from 1, but levels from 0: cleared level 1 is read at
  // index 0.
  EXPECT_TRUE(record.getBattleChapOpen(1) && record.getBattleChapLevelOpen(0));
  EXPECT_EQ(record.getBattleClearCount(1), 4);
  receiveMap({{.map_idx = 2, .clear_level = {3, 0, 7}}, {.map_idx = 4}});
  EXPECT_THAT(problems, SizeIs(4)) << "two levels, and the flag and count of one area, are off the map";
}

TEST_F(PlayerRecord, BeforeItsFillsReadsGiveDefaultsAndWritesAreLogged) {
  // The tables do list these ids, but the record has no place for their values until the matching
  // reply has arrived. Each of the four writes logs one problem.
  record.Set_CardLevel(4021, 1);
  record.Set_Charlevel(1004, 1);
  record.setKeywordstate(70, 1);
  record.setBattleChapOpen(1, true);
  EXPECT_THAT(problems, SizeIs(4));
  EXPECT_FALSE(record.Get_CardLevel(4021) || record.Get_CharLevel(1004) || record.getKeywordstate(70) ||
               record.getBattleChapOpen(1) || record.getBattleChapLevelOpen(-1));
}

TEST_F(PlayerRecord, ClearingLeavesNothingForTheNextAccountToInherit) {
  record.Set_Gold(9);
  record.Set_Userdata_Story({.story = {{.storyidx = 10002, .openflag = 1}}});
  record.setstorystate(10002, 2);
  EXPECT_EQ(record.getstorystate(10002), 2);
  record.setCharData({.character = {{.character_id = 1004, .favor = 1}}});
  record.setMonsterInvasionState(1);
  receiveMap({{.map_idx = 2}});

  record.DataClear();
  EXPECT_EQ(record.getstorystate(10002), UserData::kUnlistedStory);
  EXPECT_FALSE(record.Get_Current_Char() || record.getMonsterInvasionState() || record.getBattleChapOpen(2));
  EXPECT_EQ(record.Get_Gold(), 9) << "the next login's status replaces it";
}

TEST_F(PlayerRecord, AnImpossibleDateLeavesTheClockAsItWas) {
  // Start and end are the same second, so the event runs only if the clock reads exactly that.
  // After the refused 31 June it still running proves that no part of that date was stored.
  record.f_Special_Event_List_TableC.F_special_event_list_table = {
      {.start = "2025-06-04 12:30:15", .end = "2025-06-04 12:30:15"}};
  EXPECT_FALSE(record.runningEvent());
  EXPECT_TRUE(record.copyClock({.year = 2025, .month = 6, .day = 4, .hour = 12, .minute = 30, .second = 15}));
  EXPECT_FALSE(record.copyClock({.year = 2025, .month = 6, .day = 31}));
  EXPECT_TRUE(record.runningEvent());
}

TEST_F(PlayerRecord, ATextIdWithoutARowLeavesTheLabelAndWarns) {
  Text& label = create<Text>("Label");
  setUiText(label, kTextOk);
  setUiText(label, 1);
  EXPECT_EQ(label.text(), "確認");
  EXPECT_THAT(problems, SizeIs(1));
}

using RecordOnScreen = Journey;

TEST_F(RecordOnScreen, OnlyTheCurrenciesLookForTheLobbyToRedraw) {
  player.enterLobby();
  UserData& record = player.record();
  // The second round has a new lobby canvas, so a pointer kept from the first would be noticed.
  for (int visit = 0; visit < 2; ++visit) {
    const MainCanvasSc& lobby = player.the<MainCanvasSc>();
    // Blanks the gold label and reports whether the setter filled it again.
    const auto redraws = [&](void (UserData::*set)(int)) {
      lobby.GoldTxt->setText("");
      (record.*set)(1);
      return !lobby.GoldTxt->text().empty();
    };
    // The order of the next checks matters. With no canvas known, setUsermp draws nothing;
    // Set_Gold finds the lobby, and from then on setUsermp can draw to it as well.
    record.mainCanvas = nullptr;
    EXPECT_FALSE(redraws(&UserData::setUsermp));
    EXPECT_TRUE(redraws(&UserData::Set_Gold));
    EXPECT_TRUE(redraws(&UserData::setUsermp));
    EXPECT_FALSE(redraws(&UserData::Set_UserLevel));
    record.setFloating({.userfloating = {{.slotno = 1, .floatingidx = 1, .value = 1}}});
    EXPECT_THAT(lobby.List_floating, SizeIs(1));

    record.sceneData->BackScene();
    // Without this wait the next round could pick up the canvas that is just being closed.
    player.waitForGone("MainCanvas");
    player.logIn();
  }
}

TEST_F(RecordOnScreen, AnAreaIsNewUntilItsFirstLevelIsCleared) {
  player.enterLobby().tap("MissionButton").waitFor("Area1");
  UserData& record = player.settle().record();
  record.BattleData({.user_map_list = {{.map_idx = 1, .clear_level = {1, 2, 3}}}});
  EXPECT_TRUE(player.shows("Area2/New") && player.shows("Area2/Lock"));
  EXPECT_FALSE(player.shows("Area3/New"));
  // Level numbers run on from one area to the next: 1 to 3 were reported for the first area, and 4
  // is the one that ends the new mark of the second.
  record.BattleData({.user_map_list = {{.map_idx = 2, .clear_level = {4}}}});
  EXPECT_FALSE(player.shows("Area2/New") || player.shows("Area2/Lock") || player.shows("Area3/New"));
  EXPECT_TRUE(player.shows("Area3/Lock"));
}

TEST(Countdown, ShowsWholeSecondsAndUncappedHours) {
  // 7265.9 seconds are 2 hours, 1 minute and 5.9 seconds, and the fraction is dropped, not
  // rounded.
  EXPECT_EQ(countdownText(7265.9f), "02:01:05");
  EXPECT_EQ(countdownText(360000), "100:00:00");
  EXPECT_EQ(countdownText(-3), "00:00:00");
}

TEST(CharacterSlots, OpenAtEverySecondLevelFromTheFourth) {
  EXPECT_EQ(slotLock(2, 1), SlotLock::kOpen);
  EXPECT_EQ(slotLock(3, 4), SlotLock::kOpen);
  // Slot 3 opens at level 4 and each further slot two levels later, so slot 9 needs 4 + 6 * 2 =
  // 16. Level 15 is one short and 14 is plainly locked.
  EXPECT_EQ(slotLock(9, 15), SlotLock::kOneLevelShort);
  EXPECT_EQ(slotLock(9, 14), SlotLock::kLocked);
}

}  // namespace
}  // namespace game
