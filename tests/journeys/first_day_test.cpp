// A new player's first day, with nothing prepared and nothing done but by hand.

#include "support/reading.h"
#include "support/steps.h"

namespace game {
namespace {

// The slot is also the number of swipes between Mio, in slot 0, and Shizuku: three forward to make
// her the favourite, three back after the restart.
constexpr int kSecondStory = 10003, kShizukusSlot = 3;

/// The texts and pictures on show at and below `object`.
void describe(const Object& object, std::string& view) {
  // Returning before the children leaves out the whole branch, so a child that is itself visible
  // under a hidden parent is not noted.
  if (!object.shown()) return;
  if (const auto* label = object.find<Text>()) view += fmt::format("{}: {}\n", object.name, label->text());
  // An image may have no sprite, and then there is no name to ask for.
  if (const auto* image = object.find<Image>(); image && image->sprite) {
    view += fmt::format("{}: {}\n", object.name, image->sprite->name());
  }
  // Depth first and in child order, so the same screen gives the same text, and children that
  // changed places count as a difference.
  for (const auto& child : object.childList()) describe(*child, view);
}

// One long day in steps, listed in the order in which the test calls them. Each step begins on the
// screen, and with the progress, that the one before left: winTwoBattles ends on the map, and
// repelAnInvasionAtHome starts with the map's back button. Moving or dropping a step therefore
// breaks those after it.
class FirstDay : public Journey {
 protected:
  FirstDay() {
    player.frameTime = 1.f / 20;
    player.patience = 120;  // The longest wait is an episode.
  }

  // Arriving

  void signUpAndReadThePrologue() {
    player.launch().waitFor("TitleCanvas").wait(3);
    photograph("title");
    signUp(player, "ハル");
    while (!player.reads("コハクです")) player.tap("DialogArea");
    photograph("story");
    test::readToTheEnd(player);
    player.tap("Func_StoryEnd/Ok");
  }

  void stampTheLoginBoards() {
    // The three boards come one after another and cover the tutorial, so they are closed in this
    // order first.
    player.tap("Popup_Notice/Close").tap("SpecialDaily/Close").tap("DailyBoard/Close");
    readTheTutorial();
  }

  // Taps for as long as something floats, so the number of floating things need not be known.
  void playInTheLobby() {
    while (player.shows("PreFab_Floating")) player.tap("PreFab_Floating").wait(1);
    player.tap("TalkButton");
    photograph("lobby");
    player.tap("StarButton").tap("HideButton").wait(1).tap("HideButs");
  }

  void redeemACouponAndTurnTheMusicDown() {
    // A tap lands in the middle of the slider and so sets the volume to about a half, the value
    // findTheMusicTurnedDown looks for after the restart.
    player.tap("OptionButton").tap("MusicVolume").tap("CouponButton");
    player.tap("Coupon/Code").type("TALVORINE").tap("Coupon/Send").tap("CouponResult/Ok");
  }

  /// All but the guide's letter, which is only read.
  void takeTheGiftsFromTheMail() {
    for (const char* title : {"着任のお祝い", "ログインボーナス", "星あつめスタンプ", "クーポンの贈り物"}) {
      player.tap("MailButton").tapText(title).tap("getrbutton").tap("MailRewardPanel/Ok");
    }
    // With the four others gone, the guide's letter is the one left at index 0.
    player.tap("MailButton").tap("MailBox/0").tap("ReadMail/Close").tap("Func_Mail/Close");
    EXPECT_FALSE(player.settle().shows("MailButton/New2"));
  }

  // In the tower

  void dressMio() {
    go(player, "CostumeButton", "CostumeCanvas");
    readTheTutorial();
    // This is the flower crown, which findMioAsSheWasLeft expects on her figure after the restart.
    player.tap("Costumes/0").tap("Wear");
    goHome(player);
  }

  void hearHerKeyword() {
    // The same entry is tapped twice: first to pay for the keyword, then, once Play is on it, to
    // hear it.
    player.tap("FavourButton").tap("Keywords/0").tap("Pay").waitFor("Keywords/0/Play").tap("Keywords/0");
    hearToTheLastLine(player);
    player.tap("TalkArea").tap("KeywordReward/Ok");
    acceptLevelUps();
  }

  void unlockAndReadTheSecondStory() {
    go(player, "StoryButton", "StoryCanvas");
    player.tap(storyBar(player, kSecondStory)).tap("Unlock").tap("Func_Story/Read");
    test::readToTheEnd(player);
    go(player, "Func_StoryEnd/Ok", "StoryCanvas");
  }

  void drawCardsAndScoutOne() {
    go(player, "MarketButton", "MarketCanvas");
    readTheTutorial();
    for (const char* draw : {"Goods2", "Goods3"}) {
      player.tap(draw).tap("Confirmation/Buy");
      watchTheDraw(player);
      photograph("draw");
      player.tap("Cards/Ok");
    }
    player.tap("Scout1").tap("Confirmation/Buy").tap("Items/Ok");
  }

  void raiseTwoCards() {
    go(player, "CardButton", "CardCanvas");
    readTheTutorial();
    for (const char* tile : {"Kind3/0", "Kind0/0"}) {
      // The level is read from the tile in the list after the popup is confirmed, so the list
      // itself has to have been brought up to date.
      EXPECT_EQ(player.tap(tile).tap("LevelUp").tap("CardLevelUp/Ok").text(std::string(tile) + "/Level"),
                "Level 2");
    }
    goHome(player);
  }

  void lookIntoTheAlbum() {
    go(player, "AlbumButton", "AlbumCanvas").tap("Entries/0").tap("Popup_Alum_PreFab/Close");
    goHome(player);
  }

  // Out on missions

  void winTwoBattles() {
    go(player, "MissionButton", "Area1");
    readTheTutorial();
    for (int battle = 0; battle < 2; ++battle) {
      player.tap("Area1").tap("Start");
      fight();
    }
    // The exact level is checked here, after the episode and after the skipped battles, so a
    // change in what these pay shows up at the nearest of the three.
    EXPECT_EQ(level(), "Lv.2");
  }

  void repelAnInvasionAtHome() {
    // Going home from the map runs into the invasion, so the sign of arrival is Strike and not one
    // of the lobby's buttons.
    go(player, "BackButton", "Strike");
    beatTheInvader(player);
    player.tap("InvasionResult/Ok");
    acceptLevelUps();
  }

  void sendMioOnAnEpisodeAndCallAtTheOffice() {
    go(player, "MissionButton", "Area1");
    go(player, "EpisodesTab", "EpisodeList");
    readTheTutorial();
    // No character is tapped: the start page has already picked the first, who is Mio.
    player.tap("Episodes/0/Open").tap("Start").tap("CloseEpisode");
    go(player, "OfficeTab", "Office").tap("Librarian");
  }

  void finishTheFirstAreaAndOpenTheNext() {
    // The second character goes into this battle, Mio having just been sent on the episode.
    go(player, "BattleTab", "Area1").tap("Area1").tap("char2").tap("Start");
    // This stage opens with a story, which has to be read before the battle begins.
    test::readToTheEnd(player);
    fight();
    player.tap("Area2").tap("Unlock").tap("Func_BattlePopup/Start");
    fight();
  }

  void welcomeMioBackAndSendSouOut() {
    go(player, "EpisodesTab", "EpisodeList");
    // The wait may last as long as the episode; the fixture's long patience is there for it.
    player.waitFor("Episodes/0/Done").tap("Episodes/0/Open").tap("EpsodeReward/Ok");
    acceptLevelUps();
    EXPECT_EQ(level(), "Lv.3");
    // Left running on purpose: welcomeSouBack collects it after the restart.
    player.tap("Episodes/1/Open").tap("char3").tap("Start").tap("CloseEpisode");
  }

  void skipToLevelFourAndMeetShizuku() {
    go(player, "BattleTab", "Area2").tap("Area2").tap("Easier").tap("Skip").tap("More").tap("More");
    player.tap("Func_Skip/Confirm").tap("SkipRewards/Ok");
    acceptLevelUps();
    player.tap("Meet").waitForText("シズクです");
    // Called a second time because the meeting can raise a level as well as the skipped battles.
    acceptLevelUps();
    EXPECT_EQ(level(), "Lv.4");
    goHome(player);
  }

  // Home again

  void spendTheEventPoints() {
    go(player, "EventButton", "Popup_Event");
    readTheTutorial();
    player.tap("Goods/0/Take").tap("EventReward/Ok").tap("Popup_Event/Close");
  }

  void makeShizukuTheFavourite() {
    for (int slot = 0; slot < kShizukusSlot; ++slot) swipe(player, test::kToNext);
    player.tap("InformationButton").tap("Favourite").tap("ClosePage");
  }

  // The client is closed before the server restarts, so both have to come back from what they
  // stored. There is no second sign-up, and it ends in the lobby, where lookAround begins.
  void restartEverything() {
    player.close();
    server.restart();
    tapTitle(player.launch()).tap("Popup_Notice/Close");
    player.settle();
  }

  /// Visits every place that shows progress, and notes what it shows.
  std::map<std::string, std::string> lookAround() {
    // Each row holds the buttons in, the objects to note and the buttons out. A row without a way
    // out hands its screen to the next: the card button is tapped on the story screen, and Skip on
    // the second area's page. The order of the rows is therefore part of the route, and the last
    // way out closes all that was left open.
    const struct {
      std::vector<const char*> wayIn, views, wayOut;
    } places[] = {
        {{}, {"UserInfoButton", "MainUi/Gold", "MainUi/Ther", "FavourButton", "LeftButtons"}, {}},
        {{"UserInfoButton"}, {"Func_UserInfo"}, {"ClosePage"}},
        {{"InformationButton"}, {"Func_Info"}, {"ClosePage"}},
        {{"MailButton"}, {"MailBox"}, {"Func_Mail/Close"}},
        {{"EventButton"}, {"Popup_Event"}, {"Popup_Event/Close"}},
        {{"OptionButton", "DailyButton"}, {"DailyBoard"}, {"DailyBoard/Close"}},
        {{"AlbumButton"}, {"Entries"}, {"BackButton"}},
        {{"StoryButton"}, {"StoryCanvas"}, {}},
        {{"CardButton"}, {"CardCanvas"}, {}},
        {{"MarketButton"}, {"Jewels"}, {"HomeButton"}},
        {{"MissionButton"}, {"Page1"}, {}},
        {{"Area2"}, {"Func_BattlePopup/Level"}, {}},
        {{"Skip"}, {"Tickets"}, {"Func_Skip/Cancel", "ClosePage", "BackButton"}},
    };
    std::map<std::string, std::string> seen;
    for (const auto& place : places) {
      for (const char* button : place.wayIn) player.tap(button).wait(1);
      // Settling first keeps half-finished movements out of the text, which must come out the same
      // on both visits.
      for (const char* view : place.views) describe(*player.settle().waitFor(view).find(view), seen[view]);
      for (const char* button : place.wayOut) player.tap(button).wait(1);
    }
    return seen;
  }

  void findTheMusicTurnedDown() {
    EXPECT_NEAR(player.tap("OptionButton").find("MusicVolume")->get<Slider>()->value(), 0.5, 0.02);
    player.tap("DoneButton");
  }

  void findMioAsSheWasLeft() {
    // The lobby opens on Shizuku, the favourite, so three swipes lead back from slot 3 to slot 0.
    for (int slot = kShizukusSlot; slot > 0; --slot) swipe(player, test::kToPrevious);
    EXPECT_TRUE(player.shows("Carousel/0/Costume/10100711")) << "her flower crown";
    // Play is there without paying again, so the keyword is still owned.
    player.tap("FavourButton").waitFor("Keywords/0/Play").tap("Func_Favor/Close");
  }

  void welcomeSouBack() {
    go(player, "MissionButton", "Area1");
    go(player, "EpisodesTab", "EpisodeList");
    player.waitFor("Episodes/1/Done").tap("Episodes/1/Open").waitFor("EpsodeReward");
  }

 private:
  std::string level() { return player.text("UserInfoButton/Level"); }

  // Waits for a tutorial to appear before tapping it away page by page, so it belongs only where
  // one is due; without that wait, one that came late would be missed.
  void readTheTutorial() {
    for (player.waitFor("Tutorial"); player.shows("Tutorial");) player.tap("Tutorial");
  }

  /// They come a second after the screen that earned them.
  void acceptLevelUps() {
    while (player.settle().wait(1.5f).canTap("Ok")) player.tap("Ok");
  }

  /// From the stage's introduction back to the map, always playing the first card of the hand.
  void fight() {
    player.waitFor("Explain").wait(1).tap("Explain");
    player.waitFor("Card1/0").wait(1.5f);
    photograph("battle");
    // The condition also plays: every time it is asked, it taps the first card if that can be
    // tapped, then reports whether the rewards are on show. That keeps the battle going for as
    // long as it takes.
    const auto playOn = [this] {
      if (player.canTap("Card1/0")) player.tap("Card1/0");
      return player.shows("BattleReward");
    };
    player.waitUntil(playOn, "the battle's end");
    // Ends on the map with the level messages accepted, so callers can go straight on to an area.
    go(player, "BattleReward/Ok", "Area1");
    acceptLevelUps();
  }

  /// For the strip in the README, docs/screens.jpg.
  void photograph(const std::string& name) {
    // Waits until the mark of the last tap has faded, or it would be in the picture.
    player.settle().waitForGone("TouchEffect").snapshot("first-day-" + name);
  }
};

TEST_F(FirstDay, LeadsToLevelFourAndOutlastsARestart) {
  signUpAndReadThePrologue();
  stampTheLoginBoards();
  playInTheLobby();
  redeemACouponAndTurnTheMusicDown();
  takeTheGiftsFromTheMail();

  dressMio();
  hearHerKeyword();
  unlockAndReadTheSecondStory();
  drawCardsAndScoutOne();
  raiseTwoCards();
  lookIntoTheAlbum();

  winTwoBattles();
  repelAnInvasionAtHome();
  sendMioOnAnEpisodeAndCallAtTheOffice();
  finishTheFirstAreaAndOpenTheNext();
  welcomeMioBackAndSendSouOut();
  skipToLevelFourAndMeetShizuku();

  spendTheEventPoints();
  makeShizukuTheFavourite();

  // Noted only after the last progress has been made, since whatever changed later would differ
  // after the restart.
  const auto left = lookAround();
  restartEverything();
  // Both rounds visit the same fixed places, so at() finds each key; EXPECT lets the loop go on
  // and name every place that differs.
  for (const auto& [place, view] : lookAround()) EXPECT_EQ(view, left.at(place)) << place;
  findTheMusicTurnedDown();
  findMioAsSheWasLeft();
  welcomeSouBack();
}

}  // namespace
}  // namespace game
