// Every screen and popup, at each shape of screen that the game fits: photographed for the eye, and checked
// for what a machine can see. Nothing may spill, lie off the screen or sit under something else.

#include "core/data/level_up_queue.h"
#include "core/data/user_data.h"
#include "core/shell/popup_hub.h"
#include "core/shell/rewards/reward_icon.h"
#include "engine/scene/shown.h"
#include "engine/ui/event_router.h"
#include "lobby/lobby_screen.h"
#include "platform/settings.h"
#include "support/reading.h"
#include "support/steps.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using test::go;
using test::Player;

constexpr int kSecondStory = 10003, kMio = 1007;

// Climbs from the object through its parents until it meets the ancestor or runs out. An object
// counts as within itself; a null object is within nothing.
bool isWithin(const Object* object, const Object& ancestor) {
  while (object && object != &ancestor) object = object->parent().get();
  return object != nullptr;
}

template <class T>
bool isInside(const Object& object) {
  // The search starts at the parent, so an object with a T of its own counts as inside only if
  // another T lies above it.
  for (const Object* above = object.parent().get(); above; above = above->parent().get()) {
    if (above->find<T>()) return true;
  }
  return false;
}

/// Whether the whole of a button lies under another one that takes its taps, as one button in place of
/// another.
bool stackedUnder(const Object& object) {
  const Transform toPixels = toScreen(object);
  // Only the centre is tried. From the object hit there the search climbs to the nearest button,
  // which is the one that would take the tap.
  const Ref<Object> hit = engine::hitTest(toPixels(object.rect().center()));
  const Button* above = nullptr;
  for (const Object* at = hit.get(); at && !above; at = at->parent().get()) above = at->find<Button>();
  // A covering button that cannot be reached itself is no replacement, so the lower one then still
  // counts as blocked.
  if (!above || !test::Driver::reach(above->object())) return false;
  const Rect mine = toPixels.bounds(object.rect());
  const Rect theirs = toScreen(above->object()).bounds(above->object().rect());
  // The far corner is taken one pixel further in, so that a button with exactly the same rectangle
  // still counts as covering this one.
  return theirs.contains(mine.min) && theirs.contains(mine.max - Vec2{1});
}

// Takes a screen size as its parameter and sets it before a visit launches anything. A visit
// prepares an account, walks through some screens and calls look() at each stop. The visits are
// public because the test, whose class derives from this one, takes their addresses as
// &Look::name, which C++ does not allow for protected members.
class Look : public Journey, public testing::WithParamInterface<glm::ivec2> {
 protected:
  Look() {
    player.screen = GetParam();
    player.patience = 60;
  }

  /// Photographs the screen and checks what is shown at and below `root`.
  Player& look(std::string_view name, std::string_view root) {
    // The half second lets a popup come to rest, as bounds measured while it still moves would be
    // wrong. The player is returned at the end so that a visit can tap on from here.
    player.waitFor(root).wait(0.5f);
    player.snapshot(fmt::format("look-{}x{}-{}", GetParam().x, GetParam().y, name));
    const Ref<Object> top = player.find(root);
    const Rect screen{Vec2{0}, screenSize()};
    const auto onScreen = [&](const Object& object, const Rect& area) {
      // Bounds are compared in screen pixels, with one pixel of leeway on each side for rounding.
      const Rect bounds = toScreen(object).bounds(area);
      return bounds.min.x >= screen.min.x - 1 && bounds.min.y >= screen.min.y - 1 &&
             bounds.max.x <= screen.max.x + 1 && bounds.max.y <= screen.max.y + 1;
    };
    // A list's rows may lie beyond its view, to be scrolled in.
    const auto checked = [&](const Object& object) {
      return isWithin(&object, *top) && &object != top.get() && !isInside<ScrollView>(object);
    };
    Shown<Button> buttons;
    // Failures here are noted without leaving the loop, so one look reports all the buttons at
    // fault and still goes on to the texts.
    for (const Button* button : buttons.all()) {
      const Object& object = button->object();
      // A button as wide as the screen serves as a background to tap on. It may reach past the
      // edges and lie under other things, so none of the checks apply to it.
      if (!checked(object) || object.rect().size().x >= screen.size().x) continue;
      EXPECT_TRUE(onScreen(object, object.rect()))
          << name << ": " << object.path() << " reaches off the screen";
      // On the reference screen a unit is a pixel.
      constexpr float kSmallestTarget = 80;
      const Vec2 size = toScreen(object).bounds(object.rect()).size();
      // The shorter side counts, and only at the reference size: a button of 300 by 79 passes, one
      // of 300 by 78 fails.
      if (button->interactable && GetParam() == glm::ivec2{Canvas::kReferenceSize}) {
        EXPECT_GE(std::min(size.x, size.y), kSmallestTarget - 1)
            << name << ": " << object.path() << " is too small to tap";
      }
      // A button wholly under another that can be tapped passes, as that one stands in its place.
      // One covered only in part, or by something that is no button, fails.
      if (button->interactable && !test::Driver::reach(object) && !stackedUnder(object)) {
        ADD_FAILURE() << name << ": " << object.path() << " cannot be tapped";
      }
    }
    Shown<Text> texts;
    for (Text* text : texts.all()) {
      const Object& object = text->object();
      if (!checked(object) || text->text().empty()) continue;
      // A label on one line may have a wider rectangle than it fills.
      const Rect drawn = text->lines().size() == 1 ? text->span(0, text->text().size()) : object.rect();
      EXPECT_TRUE(onScreen(object, drawn)) << name << ": \"" << text->text() << "\" reaches off the screen";
    }
    return player;
  }

  void openLobby(const test::TestServer::Edit& prepare = {}) { player.enterLobby(prepare); }
  void inOptions(std::string_view button) {
    // Some answers close the options and others leave them open, so they are opened only when
    // missing. Settling first keeps a popup that is just closing from being taken for an open one.
    if (!player.settle().shows("Func_Option")) player.tap("OptionButton");
    player.tap(button);
  }

 public:
  // The visits, each from a start of its own.

  void titleNoticesAndLobby() {
    player.enterTitle().wait(1.5f);
    look("title", "TitleCanvas");
    player.logIn();
    look("notices", "Popup_Notice").tap("Banners/0");
    look("notice-unfolded", "Popup_Notice").tap("Popup_Notice/Close");
    player.settle();
    look("lobby", "MainCanvas").back();
    look("quit-question", "NoticeBox").tap("NoticeCancel");
  }

  void newAccount() {
    player.launch().wait(1);
    look("opening", "MovieCanvas");
    // Starting at this scene skips the opening, which has just been looked at.
    test::tapTitle(player.launch("0_Scene_DataLoad"));
    look("sign-in-choice", "Popup_S").tap("GuestButton");
    look("guest-warning", "GuestWarning").tap("GuestOk").waitFor("CreateIdScene");
    player.settle();
    look("account-welcome", "CreateIdScene").tap("TalkOn").tap("NameField").type("ハル");
    look("account-entry", "CreateIdScene").tap("CheckName");
    look("account-confirm", "ConfirmName");
  }

  void options() {
    player.device().platformKind =
        platform::PlatformKind::kAndroid;  // One that has both sign-in and coupons.
    openLobby();
    player.tap("OptionButton");
    look("options", "Func_Option").tap("CouponButton").tap("Coupon/Code").type("TALVORINE");
    look("coupon", "Coupon").tap("Coupon/Send");
    look("coupon-result", "CouponResult").tap("CouponResult/Ok");
    inOptions("LinkButton");
    look("sign-in", "Popup_S").tap("CloseLink");
    inOptions("LogoutButton");
    look("logout-question", "NoticeBox").tap("NoticeCancel");
    inOptions("DailyButton");
    look("daily-board", "DailyBoard");
  }

  void loginBoards() {
    player.enterTitle([&](server::Player& account) {
      // Last stamps a day old make a new one due on both boards, so both come up after the login.
      account.daily = {3, server.now() - 24h};
      account.specialDaily = {2, server.now() - 24h};
    });
    settings().setString("tutorial3", "");
    player.logIn().tap("Popup_Notice/Close");
    look("stamp-card", "SpecialDaily").tap("SpecialDaily/Close");
    look("daily-stamp", "DailyBoard").tap("DailyBoard/Close");
    look("tutorial", "Tutorial");
  }

  void mail() {
    openLobby();
    player.tap("MailButton");
    look("mail", "Func_Mail").tap("MailBox/0");
    look("mail-reader", "ReadMail").tap("getrbutton");
    look("mail-reward", "MailRewardPanel");
  }

  void favourAndProfiles() {
    openLobby([](server::Player& account) { account.amity[kMio].points = 10; });
    player.tap("FavourButton");
    look("favour", "Func_Favor").tap("Keywords/0");
    // The first tap on the keyword asks for the payment. Once that is made the same row offers to
    // play, and the second tap starts the talk.
    look("favour-payment", "Func_Favor/Payment").tap("Pay").waitFor("Keywords/0/Play").tap("Keywords/0");
    test::hearToTheLastLine(player);
    look("keyword-talk", "Keywork").tap("TalkArea");
    look("keyword-reward", "KeywordReward").tap("KeywordReward/Ok");
    // The list may still be open after the reward. It has to be closed before the lobby's buttons
    // can be reached.
    if (player.settle().shows("Func_Favor")) player.tap("Func_Favor/Close");
    player.tap("UserInfoButton");
    look("player-profile", "Func_UserInfo").tap("ClosePage").tap("InformationButton");
    look("character-profile", "Func_Info").tap("StarEmblem");
    look("emblem", "Func_Info");
  }

  void event() {
    openLobby([](server::Player& account) { account.eventPoints = 3; });
    player.tap("EventButton");
    look("event", "Popup_Event").tap("Goods/0/Take");
    look("event-reward", "EventReward");
  }

  void costumesAndAlbum() {
    openLobby([](server::Player& account) {
      account.user.level = 5;
      account.cards = {{5001, {1, 1}}};
    });
    go(player, "CostumeButton", "CostumeCanvas");
    look("costumes", "CostumeCanvas").tap("Costumes/0");
    look("costume", "Popup_Costume_PreFab").tap("Popup_Costume_PreFab/Close");
    // The album is entered by a button in the lobby, so the visit has to go back there first.
    test::goHome(player);
    go(player, "AlbumButton", "AlbumCanvas");
    look("album", "AlbumCanvas").tap("Entries/0");
    look("album-entry", "Popup_Alum_PreFab");
  }

  void cards() {
    openLobby([](server::Player& account) {
      // The first number of a pair is the count held: two of 4005, none of 4006 and one of 5001.
      account.cards = {{4005, {2, 1}}, {4006, {0, 4}}, {5001, {1, 1}}};
      account.gold = 10'000;
    });
    go(player, "CardButton", "CardCanvas");
    look("cards", "CardCanvas").tap("Kind0/1");
    look("card", "Func_CardUpPopup").tap("Artwork1");
    look("card-artwork", "CardArtwork").tap("CardArtwork").tap("ClosePage").tap("Kind0/0").tap("LevelUp");
    look("card-level-up", "CardLevelUp");
  }

  void market() {
    openLobby([](server::Player& account) {
      account.gold = 100'000;
      account.ther = 1'000;
      account.mp = 1'000;
    });
    go(player, "MarketButton", "MarketCanvas");
    look("market", "MarketCanvas").tap("Goods2");
    look("purchase", "Confirmation").tap("Confirmation/Buy");
    // The drawn cards are laid out only after the draw has played, so it is watched to its end
    // before the next look.
    test::watchTheDraw(player);
    look("drawn", "Cards").tap("Cards/Ok").tap("RatesButton");
    look("draw-rates", "Func_PercentSheet");
  }

  void story() {
    openLobby();
    go(player, "StoryButton", "StoryCanvas");
    look("stories", "StoryCanvas").tap(test::storyBar(player, kSecondStory));
    look("story-page", "Func_Story").tap("Unlock").tap("Func_Story/Read");
    player.waitFor("StoryMode").wait(1).tapScreen();
    look("story", "StoryMode");
    test::readToTheEnd(player);
    look("story-end", "Func_StoryEnd");
  }

  void map() {
    openLobby([](server::Player& account) {
      // With these levels cleared the first area can be skipped, while area 3 is still locked, so
      // one account shows both kinds of popup.
      account.clearedLevels = {1, 2, 3};
      account.areaClears[1] = 3;
      account.skipTickets = 3;
    });
    go(player, "MissionButton", "Area1");
    look("map", "MissonCanvas").tap("Area1");
    look("area", "Func_BattlePopup").tap("Skip").tap("More");
    look("skip", "Func_Skip").tap("Func_Skip/Confirm");
    look("skip-result", "SkipRewards").tap("SkipRewards/Ok");
    // The skip's rewards may bring further popups, and their number is not fixed. Each is answered
    // with its Ok until none is left, or the next area could not be tapped.
    player.wait(1.5f);
    while (player.canTap("Ok")) player.tap("Ok").wait(1.5f);
    player.tap("Area3");
    look("locked-area", "Func_BattleLockedPopup").tap("ClosePage");
    go(player, "OfficeTab", "Office");
    look("office", "Office");
  }

  void battle() {
    openLobby();
    go(player, "MissionButton", "Area1").tap("Area1").tap("Func_BattlePopup/Start");
    look("battle-introduction", "Explain").tap("Explain");
    player.waitFor("Card1/0").wait(1.5f);
    look("battle", "BattleMode").tap("BattleMode/Exit");
    look("battle-exit", "ExitQuestion").tap("ExitQuestion/Stay");
    // The condition plays the battle as well as asking about it: at each check it taps the first
    // card if that can be tapped, until the end popup shows.
    player.waitUntil(
        [&] {
          if (player.canTap("Card1/0")) player.tap("Card1/0");
          return player.shows("Popup_BattleEnd");
        },
        "the battle's end");
    look("battle-end", "Popup_BattleEnd");
    // Nothing is tapped in between: the result follows the end popup by itself, and look() waits
    // for it.
    look("battle-result", "BattleReward");
  }

  void episodes() {
    openLobby();
    go(player, "MissionButton", "Area1");
    go(player, "EpisodesTab", "EpisodeList");
    look("episodes", "EpisodeList").tap("Episodes/0/Open");
    look("episode-start", "Func_MissionPopup").tap("Start");
    look("episode-running", "Popup_MissionPage").tap("CloseEpisode");
    server.editPlayer([&](server::Player& account) {
      // Puts the episode's start two hours back and its end one second back, so it is over without
      // any waiting.
      account.episodes[1] = {kMio, server.now() - 2h, server.now() - 1s};
    });
    // The tab is left and opened again, so that the list comes up afresh with the edited times.
    go(player, "BattleTab", "Area1");
    go(player, "EpisodesTab", "EpisodeList").tap("Episodes/0/Open");
    look("episode-reward", "EpsodeReward");
  }

  void invasion() {
    openLobby([](server::Player& account) { account.user = {2, 0}; });
    server.editPlayer([&](server::Player& account) { account.invasionEnds = server.now() + 125s; });
    // The invasion is set on the server when the lobby is already open, so the check is called by
    // hand to bring up the popup.
    player.the<MainCanvasSc>().InvasionCheck();
    look("invasion", "Popup_Monsterinvation");
    test::beatTheInvader(player);
    look("invasion-result", "InvasionResult");
  }

  void levelUps() {
    openLobby([](server::Player& account) { account.user.level = 5; });
    // The reply is put together by hand and queued as if it had come from the server, so no battle
    // has to be won first. This one reply leads to all the popups below, in a fixed order: the
    // character's amity, the player's level, then the new character.
    Request::PlayReply reply;
    const Request::Data::RewardInfo gold{kCurrencyReward, 3, 1500};
    reply.rewardcharacterlevelup = {{kMio, 2, {gold}}};
    reply.userlevelup = {{.changelevel = 4, .curlevel = 3}};
    reply.rewarduserlevelup = {gold, {kCurrencyReward, 2, 20}, {kCardReward, 5004, 1}};
    queueLevelUps(reply);
    player.the<PopupManager>().waitLoadingUpFunc();
    look("amity-up", "AmityUp0").tap("AmityUp0/Ok");
    look("level-up", "Popup_Reward").tap("Popup_Reward/Ok");
    look("new-character", "Meet").tap("Meet");
    look("new-character-greeting", "Greeting");
  }

  /// The largest numbers and the longest texts that the server's fields hold, wherever they show.
  void longestValues() {
    constexpr int kMost = std::numeric_limits<int>::max();
    const std::string name = "龘龘龘龘龘龘龘龘龘龘龘龘";
    // The loop below counts bytes and not characters. The phrase has 16 characters of 3 bytes in
    // UTF-8, 48 bytes in all, so it stops after seven rounds with 336 bytes, or 112 characters.
    std::string line;
    while (line.size() < 300) line += "図書館の塔からとても長いお知らせ";
    player.longestValues = true;
    openLobby([&](server::Player& account) {
      account.name = name;
      account.gold = account.ther = account.mp = account.aether = kMost;
      account.amity[kMio] = {kMost, kMost};
      account.cards = {{4005, {kMost, kMost}}, {4006, {kMost, 1}}, {5001, {kMost, 1}}};
      const server::Items gifts{server::currency(server::kGold, kMost),
                                server::currency(server::kTher, kMost)};
      // The first mail carries two gifts and a time some 68 years ahead, which is what the largest
      // int comes to in seconds. The second has neither, so both kinds of row are seen.
      account.mail = {{1, {line, line, line, gifts, server.now() + std::chrono::seconds(kMost)}},
                      {2, {line, line, line, {}}}};
    });
    look("longest-lobby", "MainCanvas").tap("MailButton");
    look("longest-mail", "Func_Mail").tap("MailBox/0");
    look("longest-mail-reader", "ReadMail").tap("ReadMail/Close");
    // The list under the reader takes taps only once the reader has gone, so the popups are closed
    // one after the other, settling before each step.
    player.settle().tap("Func_Mail/Close");
    player.settle().tap("OptionButton");
    look("longest-options", "Func_Option").tap("DoneButton");
    go(player, "CardButton", "CardCanvas");
    look("longest-cards", "CardCanvas");
    player.longestValues = false;
  }

  void tutorials() {
    openLobby();
    auto& hub = player.the<PopupManager>();
    // Runs through every number from the first constant to the last, so a tutorial added between
    // them is looked at too. Tutorials differ in their pages, so each is tapped until it has gone,
    // before the next is opened.
    for (int type = kCardTutorial; type <= kBattleMapTutorial; ++type) {
      hub.OnTutorial(type);
      look(fmt::format("tutorial-{}", type), "Tutorial");
      while (player.shows("Tutorial")) player.tap("Tutorial");
    }
  }
};

TEST_P(Look, EveryScreenAndPopupFitsAndCanBeTapped) {
  using Visit = void (Look::*)();
  // The order matters at the start: the new account comes first, while no identity is stored,
  // because the sign-in choice appears only then.
  for (const Visit visit :
       {&Look::newAccount, &Look::titleNoticesAndLobby, &Look::options, &Look::loginBoards, &Look::mail,
        &Look::favourAndProfiles, &Look::event, &Look::costumesAndAlbum, &Look::cards, &Look::market,
        &Look::story, &Look::map, &Look::battle, &Look::episodes, &Look::invasion, &Look::levelUps,
        &Look::tutorials, &Look::longestValues}) {
    // A visit that cannot go on leaves the others to be looked at.
    try {
      (this->*visit)();
    } catch (const std::exception& problem) {
      ADD_FAILURE() << problem.what();
    }
  }
}

}  // namespace
}  // namespace game

// For ctest's list of the tests.
namespace glm {
// GoogleTest finds this function through the argument's namespace, so it has to stand in glm.
// Without it the size would be printed as raw bytes.
void PrintTo(const ivec2& size, std::ostream* out) { *out << size.x << "x" << size.y; }
}  // namespace glm

namespace game {
namespace {

// The width stays the same and the height varies: 720x1280 is 9:16, 720x1560 is taller and 720x960
// is a squat 3:4. The last argument names the tests, such as At720x1280; GoogleTest allows only
// letters, digits and underscores there, and no two names may be the same.
INSTANTIATE_TEST_SUITE_P(Shapes, Look,
                         testing::Values(glm::ivec2{720, 1280}, glm::ivec2{720, 1560}, glm::ivec2{720, 960}),
                         [](const auto& info) { return fmt::format("At{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace game
