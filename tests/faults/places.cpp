/*
 * Lists the places in the game that send a request, each with the steps that lead there, the sign
 * of success and the account it needs. The fault tests create an account with seasonedPlayer, let
 * the place's own function adjust it, and take all steps but the last. They then arm the fault and
 * take the last step, which therefore has to be the one that sets off the request. The functions
 * before the table are those adjustments and the steps that a control's name cannot express.
 */
#include "faults/places.h"

#include "core/data/user_data.h"
#include "core/net/messages.h"
#include "core/shell/account/identity.h"
#include "lobby/lobby_screen.h"
#include "missions/battle/battle.h"
#include "platform/settings.h"
#include "story/keywords/keyword_talk.h"
#include "story/list/story_bar.h"
#include "story/list/story_list_screen.h"
#include "support/reading.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using namespace game;
using namespace game::Message;

// The server's clock is set to this before each turn, so times given relative to it hold for every
// new account.
constexpr server::Time kNow = TestServer::kStartTime;
constexpr int kMio = 1007, kFirstKeyword = 10071, kSecondStory = 10003, kCrown = 100711, kEars = 100712;

// Reads type name, path and time-out from a default-built message. The type name has to equal the
// word after "Message::" in the sources, by which the test of the list counts the calls; the
// time-out tells how long a lost reply is waited for.
template <class Kind>
const RequestKind kind{engine::typeName(typeid(Kind)), Kind{}.getPath(), Kind{}.getTimeout()};

// Accounts

void unnamed(server::Player& account) { account = {}; }
// The last claim lies a day back, so the daily board and the stamp card are due at login. The
// seasoned account has claimed both today.
void firstLoginToday(server::Player& account) { account.daily = account.specialDaily = {2, kNow - 24h}; }
// With levels 1 and 2 cleared, Start in the first area leads to a story to read instead of a
// battle.
void beforeAStoryLevel(server::Player& account) { account.clearedLevels = {1, 2}; }
// Clears level 3 as well, which the purchase of the second area and the skipping of battles build
// on.
void firstAreaDone(server::Player& account) { account.clearedLevels = {1, 2, 3}; }
// Spares the unlocking, so that the request under test is the one at the story's end.
void storyOpen(server::Player& account) { account.stories[kSecondStory] = server::StoryState::Open; }
void keywordPaid(server::Player& account) { account.keywords[kFirstKeyword] = server::KeywordState::Paid; }
// The end lies 100 seconds ahead, so the page still offers to give up or to rush.
void episodeRunning(server::Player& account) { account.episodes[1] = {kMio, kNow, kNow + 100s}; }
// Ended a minute ago: opening the page is enough to ask for the reward.
void episodeOver(server::Player& account) { account.episodes[1] = {kMio, kNow - 2min, kNow - 1min}; }

// Steps

void title(Player& player) { player.wait(1.5f).tapScreen(); }
void logIn(Player& player) { player.logIn(); }
// Closes the notice as well, so that the lobby's buttons can be tapped. Accounts that still lack a
// name use logIn, since the naming talk comes first.
void lobby(Player& player) { player.logIn().tap("Popup_Notice/Close"); }
// Has to run before the title is tapped. Otherwise the tap leads straight into a login and not to
// the sign-in button.
void forgetIdentity(Player&) { settings().setString(kIdentityKey, ""); }
void typeTheCoupon(Player& player) { player.tap("Coupon/Code").type("TALVORINE"); }
void resume(Player& player) { player.send(platform::PauseChanged{true}).send(platform::PauseChanged{false}); }
/// No control is bound to this.
void refreshStatus(Player& player) { player.the<MainCanvasSc>().RequesttoserverUserData(); }

void awaitThePoll(Player& player, TestServer& server) {
  // Larger frames bring the poll sooner: a wait of 10 seconds takes 30 frames instead of 100 at
  // 0.1. The old value is put back below, because later waits and taps count on it.
  const float frameTime = std::exchange(player.frameTime, 1.f / 3);
  while (server.requests(CUserFloating{}.getPath()).empty()) player.frames(1);
  player.frameTime = frameTime;
}

/// A reply that is lost has the status fetched anew.
void loseThePoll(Player& player, TestServer& server) {
  // This closes the poll's connection, while the fault under test is already armed on the path of
  // the status request that follows. It must be set before the wait, or the poll would succeed.
  server.fail(CUserFloating{}.getPath(), Fault::closed());
  awaitThePoll(player, server);
}

void typeAName(Player& player) {
  // One client goes through many accounts in a run, so every call types a new name: 1ハル, 2ハル and
  // so on. A name taken in an earlier turn is never asked for again, and all of them end in ハル, as
  // the success text "ハルさん" needs.
  static int namesTaken = 0;
  player.tap("TalkOn").tap("NameField").type(fmt::format("{}ハル", ++namesTaken));
}

// Finds the bar by the story's id, so the order of the list does not matter.
void secondStory(Player& player) { player.tap(player.the<Canvas_Story>().barOf(kSecondStory)->object()); }
void read(Player& player) { readToTheEnd(player); }

void hearTheTalk(Player& player) {
  // Stops at the last scene without leaving it. The tap on TalkArea that follows in the table ends
  // the talk and asks for the reward.
  const auto& talk = player.waitFor("Keywork").the<KeywordTalk>();
  while (talk.nowscene < talk.limitscene) player.tap("TalkArea");
}

void win(Player& player) {
  // Waits until the cards are dealt, then leaves the monster a single point, so that the automatic
  // play soon wins.
  player.waitFor("Card1/0").the<BattleMode>().monsterHp = 1;
  player.tap("Auto");
}

// Quitting through the exit question counts as a defeat, which is quicker than losing the fight.
void lose(Player& player) { player.waitFor("Card1/0").tap("BattleMode/Exit").tap("ExitQuestion/Quit"); }

void invade(Player& player, TestServer& server) {
  // The server has to know of the invasion before the client asks. Its end is counted from the
  // server's present clock, not from kNow, as time may have passed on the way here.
  server.editPlayer([&](server::Player& account) { account.invasionEnds = server.now() + 10min; });
  player.the<MainCanvasSc>().InvasionCheck();
}

void beatTheInvader(Player& player) {
  // Waits for the button first, as the loop would otherwise end before the fight began. It then
  // strikes until the button is gone, with a short pause for each blow to take effect.
  for (player.waitFor("Strike"); player.shows("Strike");) player.tap("Strike").wait(0.2f);
}

}  // namespace

// Gives an account enough of everything for any place in the table to be reached, and runs before
// the place's own function. That one may replace single entries or, like unnamed, the whole
// account. A change here can break steps that pick things by position.
void seasonedPlayer(server::Player& account) {
  account.user.level = 2;
  account.gold = 20'000;
  account.ther = 500;
  account.mp = 50;
  account.skipTickets = 3;
  // Pays for the first of the event's goods, which EventGoods takes.
  account.eventPoints = 3;
  account.amity[kMio].points = 10;
  account.cards = {{5001, {2, 1}}, {4001, {3, 1}}, {4021, {20, 1}}, {4022, {20, 1}}, {4023, {20, 1}}};
  // One worn and one not: TakeOff picks the first and PutOn the second, and both tap the same Wear
  // button.
  account.costumes = {{kCrown, {1, true}}, {kEars, {1, false}}};
  // Leaves a battle as the next level of the first area, which BattleStart and the places after it
  // enter.
  account.clearedLevels = {1};
  // The bubble that the Bubble places tap; the next one is set a day ahead.
  account.bubbles = {{1, {1, 150}}};
  account.nextBubble = kNow + 24h;
  // Both already claimed today, so neither board stands between the login and the lobby.
  account.daily = account.specialDaily = {1, kNow};
  // The first mail carries a gift of 3000 gold and the second carries nothing. MailGift and
  // MailLetter open them by position and use a different button for each.
  account.mail = {{1, {"アカリ", "お祝い", "どうぞ。", {server::currency(server::kGold, 3000)}}},
                  {2, {"シオリ", "ごあいさつ", "よろしく！", {}}}};
}

// clang-format off
const std::vector<Place>& places() {
  // Places that share their steps differ in the request that is made to fail, as one tap can set
  // off several: the title's tap alone serves eleven requests of a plain login. Without a success
  // text the faultless turn is skipped. Every call that sends a message needs an entry of its
  // kind, or the count in the Places test fails. Names become test names, so they must be unique
  // and made of letters and digits.
  static const std::vector<Place> kPlaces{
    // Logging in
    {"Login", kind<CDeviceLogin>, {title}, "MainCanvas"},
    {"LoginClock", kind<CServerTime>, {title}},
    {"LoginCards", kind<CUserCard>, {title}},
    {"LoginCharacters", kind<CUserCharacter>, {title}},
    {"LoginCostumes", kind<CUserCostume>, {title}},
    {"LoginStories", kind<CUserStory>, {title}},
    {"LoginBubbles", kind<CUserFloating>, {title}},
    {"LoginAlbum", kind<CUserAlbum>, {title}},
    {"LoginKeywords", kind<CUserKeyword>, {title}},
    {"LoginTutorials", kind<CUserTutorial>, {title}},
    {"LoginLinks", kind<CUserSnsList>, {title}},
    {"DailyBoard", kind<CDailyList>, {title}, "", firstLoginToday},
    {"DailyClaim", kind<CDailyReward>, {title}, "", firstLoginToday},
    {"StampCard", kind<CSpecialDailyList>, {title}, "", firstLoginToday},
    {"StampClaim", kind<CSpecialDailyReward>, {title}, "", firstLoginToday},

    // The account
    {"SignIn", kind<CUserSnsLogin>, {forgetIdentity, title, "SignInSocialNetwork"}, "MainCanvas"},
    {"SignInClock", kind<CServerTime>, {forgetIdentity, title, "SignInSocialNetwork"}},
    {"Link", kind<CUserSnsRegist>, {lobby, "OptionButton", "LinkButton", "LinkSocialNetwork"}, "連携しました"},
    {"NameCheck", kind<CUserNameCheck>, {logIn, typeAName, "CheckName"}, "ConfirmName", unnamed},
    {"NameRecheck", kind<CUserNameCheck>, {logIn, typeAName, "CheckName", "ConfirmName"}, "ハルさん", unnamed},
    // Its reply is not decoded: any is taken as a yes.
    {"Name", kind<CUserName>, {logIn, typeAName, "CheckName", "ConfirmName"}, "", unnamed},
    {"Status", kind<CDeviceLogin>, {lobby, refreshStatus}},
    {"StatusAnew", kind<CDeviceLogin>, {lobby, loseThePoll}},

    // The lobby
    {"PollClock", kind<CServerTime>, {lobby, awaitThePoll}},
    {"PollBubbles", kind<CUserFloating>, {lobby, awaitThePoll}},
    {"HomeAlbumBadge", kind<CUserAlbum>, {lobby, "AlbumButton", "BackButton"}},
    {"HomeMailBadge", kind<CUserMail>, {lobby, "AlbumButton", "BackButton"}},
    {"Bubble", kind<CUserFloatingReward>, {lobby, "PreFab_Floating"}},
    {"BubbleCards", kind<CUserCard>, {lobby, "PreFab_Floating"}},
    {"Favourite", kind<CUserFavoriteCharacter>, {lobby, "InformationButton", "Func_Info/Next", "Favourite"}},

    // Cards, costumes and the album
    {"Cards", kind<CUserCard>, {lobby, "CardButton"}},
    {"CardLevelUp", kind<CUserCardLevelUp>, {lobby, "CardButton", "Kind3/0", "LevelUp"}, "CardLevelUp"},
    {"EpisodeCardLevelUp", kind<CUserCardLevelUp>, {lobby, "CardButton", "Kind0/0", "LevelUp"}, "CardLevelUp"},
    {"Costumes", kind<CUserCostume>, {lobby, "CostumeButton"}},
    {"PutOn", kind<CUserEquipCostume>, {lobby, "CostumeButton", "Costumes/1", "Wear"}},
    {"TakeOff", kind<CUserUnEquipCostume>, {lobby, "CostumeButton", "Costumes/0", "Wear"}},
    {"AlbumEntry", kind<CUserRewardAlbum>, {lobby, "AlbumButton", "Entries/1"}},

    // Stories and keywords
    {"Stories", kind<CUserStory>, {lobby, "StoryButton"}},
    {"StoryUnlock", kind<CUserStoryRemoveEmbargo>, {lobby, "StoryButton", secondStory, "Unlock"}, "Func_Story/Read"},
    {"StoryUnlockCards", kind<CUserCard>, {lobby, "StoryButton", secondStory, "Unlock"}},
    {"StoryEnd", kind<CUserStoryReadComplete>, {lobby, "StoryButton", secondStory, "Func_Story/Read", read},
     "Func_StoryEnd/PreFab_Reward", storyOpen},
    {"BattleStoryEnd", kind<CUserStoryReadComplete>, {lobby, "MissionButton", "Area1", "Start", read}, "",
     beforeAStoryLevel},
    {"Keywords", kind<CUserKeyword>, {lobby, "FavourButton"}},
    {"KeywordCards", kind<CUserCard>, {lobby, "FavourButton"}},
    {"KeywordPayment", kind<CUserKeywordSymboluse>, {lobby, "FavourButton", "Keywords/0", "Pay"}, "Keywords/0/Play"},
    {"KeywordReward", kind<CUserRewardKeyword>, {lobby, "FavourButton", "Keywords/0", hearTheTalk, "TalkArea"},
     "KeywordReward/Ok", keywordPaid},

    // The map and its battles
    {"Map", kind<CUserMapList>, {lobby, "MissionButton"}},
    {"MapTab", kind<CUserMapList>, {lobby, "MissionButton", "OfficeTab", "BattleTab"}},
    {"AreaPurchase", kind<CBuyUserMap>, {lobby, "MissionButton", "Area2", "Unlock"}, "Func_BattlePopup",
     firstAreaDone},
    {"Skip", kind<CUserMapSkipPlay>, {lobby, "MissionButton", "Area1", "Skip", "Func_Skip/Confirm"}, "SkipRewards",
     firstAreaDone},
    {"SkipMap", kind<CUserMapList>, {lobby, "MissionButton", "Area1", "Skip", "Func_Skip/Confirm"}, "",
     firstAreaDone},
    {"BattleStart", kind<CUserMapPlay>, {lobby, "MissionButton", "Area1", "Start"}, "Explain"},
    {"Victory", kind<CUserMapPlayComplate>, {lobby, "MissionButton", "Area1", "Start", "Explain", win},
     "BattleReward"},
    {"VictoryMap", kind<CUserMapList>, {lobby, "MissionButton", "Area1", "Start", "Explain", win}},
    {"Defeat", kind<CUserMapPlayFailed>, {lobby, "MissionButton", "Area1", "Start", "Explain", lose},
     "BattleReward"},
    {"Retry", kind<CUserMapPlay>, {lobby, "MissionButton", "Area1", "Start", "Explain", lose, "BattleReward/Retry"},
     "BattleMode/Ready"},

    // Episodes
    {"Episodes", kind<CUserPossessEpisode>, {lobby, "MissionButton", "EpisodesTab"}},
    {"EpisodePage", kind<CUserCharacter>, {lobby, "MissionButton", "EpisodesTab", "Episodes/0/Open"}},
    {"EpisodeStart", kind<CUserPossessEpisodeStart>,
     {lobby, "MissionButton", "EpisodesTab", "Episodes/0/Open", "Start"}, "Popup_MissionPage"},
    {"EpisodeReward", kind<CUserPossessEpisodeComplete>,
     {lobby, "MissionButton", "EpisodesTab", "Episodes/0/Open"}, "EpsodeReward", episodeOver},
    {"EpisodeGiveUp", kind<CUserPossessEpisodeComplete>,
     {lobby, "MissionButton", "EpisodesTab", "Episodes/0/Open", "GiveUp", "GiveUpQuestion/Confirm"}, "",
     episodeRunning},
    {"EpisodeRush", kind<CUserPossessEpisodeComplete>,
     {lobby, "MissionButton", "EpisodesTab", "Episodes/0/Open", "Rush", "RushQuestion/Confirm"}, "RushRewards",
     episodeRunning},

    // Invasions
    {"InvasionCheck", kind<CUserMonsterInvasion>, {lobby, invade}},
    {"InvasionClock", kind<CServerTime>, {lobby, invade}},
    {"InvasionResumed", kind<CServerTime>, {lobby, invade, resume}},
    {"InvasionReward", kind<CUserRewardMonsterInvasion>, {lobby, invade, beatTheInvader}, "InvasionResult"},

    // The market
    {"TimedDraw", kind<CMarketUserGoods>, {lobby, "MarketButton"}},
    {"Draw", kind<CMarketBuyGoods>, {lobby, "MarketButton", "Goods1", "Confirmation/Buy"}, "Opening"},
    {"Items", kind<CMarketBuyGoods>, {lobby, "MarketButton", "Tab2", "Goods11", "Confirmation/Buy"}, "Items"},
    {"ItemsCards", kind<CUserCard>, {lobby, "MarketButton", "Tab2", "Goods11", "Confirmation/Buy"}},
    {"Scout", kind<CBuyScout>, {lobby, "MarketButton", "Scout2", "Confirmation/Buy"}, "Items"},
    {"ScoutAlbum", kind<CUserAlbum>, {lobby, "MarketButton", "Scout2", "Confirmation/Buy"}},

    // Mail, events and coupons
    {"Mailbox", kind<CUserMail>, {lobby, "MailButton"}},
    {"MailRead", kind<CUserMailRead>, {lobby, "MailButton", "MailBox/0"}},
    {"MailGift", kind<CUserRewardMail>, {lobby, "MailButton", "MailBox/0", "getrbutton"}, "MailRewardPanel"},
    {"MailLetter", kind<CUserRewardMail>, {lobby, "MailButton", "MailBox/1", "getnbutton"}},
    {"Event", kind<CSpecialEventList>, {lobby, "EventButton"}, "Popup_Event"},
    {"EventPoints", kind<CUserSpecialEvent>, {lobby, "EventButton"}},
    {"EventGoods", kind<CUserSpecialEventBuyGoods>, {lobby, "EventButton", "Goods/0/Take"}, "EventReward"},
    {"EventGoodsList", kind<CSpecialEventList>, {lobby, "EventButton", "Goods/0/Take"}},
    {"Coupon", kind<CUserRewardCoupon>, {lobby, "OptionButton", "CouponButton", typeTheCoupon, "Coupon/Send"},
     "CouponResult"},
  };
  // Built on the first call and constant from then on, so callers may keep references to its
  // entries, as the Faults fixture does, and refer to them by index.
  return kPlaces;
}
// clang-format on

}  // namespace test
