/*
 * Walks from the title to the lobby and back: first runs, refusals, lost servers, ended sessions,
 * logouts and linked accounts, with a test server whose replies can be made to fail by path. The
 * fixtures hold the steps that the tests share. Failed logins mostly end in the check for a bare
 * title, from which a new login must then succeed. A later launch signs in with the identity kept
 * in the settings, so several tests compare it before and after.
 */
#include "core/data/level_up_queue.h"
#include "core/data/user_data.h"
#include "core/net/gateway.h"
#include "core/shell/account/identity.h"
#include "core/shell/popup_hub.h"
#include "core/shell/scene_data.h"
#include "core/shell/sound_manager.h"
#include "engine/ui/event_router.h"
#include "platform/desktop/stand_ins.h"
#include "platform/settings.h"
#include "support/steps.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

using platform::PlatformKind;
using platform::SignInService;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Login : public Journey {
 protected:
  PopupManager& hub() { return player.the<PopupManager>(); }
  static std::string identity() { return settings().getString(kIdentityKey); }

  // Works only while no identity is stored, since with one a tap on the title goes straight on to
  // the login.
  void openSignInChoice() {
    player.launch("0_Scene_DataLoad");
    tapTitle(player).waitFor("SignInChoice");
  }
  void pressInOptions(std::string_view button) { player.tap("OptionButton").tap(button); }
  // Must start in the lobby, where the options are. It returns as soon as the title is there, so a
  // test that needs it free of leftovers calls expectBareTitle() next.
  void logOut() {
    pressInOptions("LogoutButton");
    player.tap("ConfirmLogout").waitFor("TitleCanvas");
  }
  void expectBareTitle() {
    player.waitFor("TitleCanvas").wait(1.1f);
    // The title's own tap area must be the topmost thing at the middle of the screen. A curtain,
    // alert or popup left above it would be hit instead and fail the check. The wait before it
    // gives late arrivals time to show.
    EXPECT_EQ(hitTest(screenSize() / 2.f), player.find("TitleTap"));
    EXPECT_FALSE(findObject("MainCanvas"));
    EXPECT_FALSE(hub().PopupOn);
  }
};

TEST_F(Login, AFirstRunEndsAtTheNamingAndASecondGoesStraightThrough) {
  // The title ignores taps for a little over a second: the tap after 1.05 s must do nothing, and
  // the one 0.3 s later must open the choice.
  player.launch().frames(10).tapScreen().waitFor("TitleCanvas").wait(1.05f).tapScreen();
  EXPECT_FALSE(player.shows("SignInChoice")) << "the title is deaf at first";
  player.snapshot("title").wait(0.3f).tapScreen().wait(0.5f).snapshot("sign-in-choice");
  // Going back from the warning and in again shows that the choice still works after a change of
  // mind.
  player.tap("GuestButton").tap("GuestBack").tap("GuestButton").wait(0.5f).snapshot("guest-warning");
  player.tap("GuestOk").waitFor("CreateIdScene");
  const std::string first = identity(), userId = player.settle().record().get_UserId();
  EXPECT_NE(first, "");
  EXPECT_EQ(player.record().getlogintype(), kLoginGuest);

  // The second launch finds the stored identity, so neither the choice nor the naming comes up,
  // and both ids must stay as they were.
  player.launch().frames(10).tapScreen();
  tapTitle(player).waitFor("MainCanvas");
  EXPECT_EQ(identity(), first);
  EXPECT_EQ(player.record().get_UserId(), userId);
}

TEST_F(Login, WaitsBehindTheCurtainForAServerThatComesUpLate) {
  server.stop();
  player.enterTitle();
  // Two seconds are well within the time a login waits for an answer, so the curtain stays up and
  // the login finishes without another tap once the server runs.
  tapTitle(player).wait(2);
  EXPECT_TRUE(player.shows("SceneLodingCanvas"));
  server.start();
  player.waitFor("MainCanvas");
}

TEST_F(Login, AServerThatStaysDownIsToldAndTheTitleTriesAgain) {
  server.stop();
  player.enterTitle();
  log.expect("no answer from the server in time for /user/devicelogin");
  // Count and time are both taken before the tap, because the ping rate below is worked out from
  // their differences.
  const int failedPings = NetworkManager::instance->pingFailedCount;
  const double since = world().time();
  tapTitle(player).wait(14);
  EXPECT_TRUE(player.shows("SceneLodingCanvas"));
  // The sign-in's own 15 s have all but run out.
  const float patience = std::exchange(player.patience, 1.5f);
  player.waitForText("サーバーと通信できませんでした").tap("AlertRelogin");
  // Over some 15 s this allows about 16 failed pings: one for each second and one for the very
  // start.
  EXPECT_LE(NetworkManager::instance->pingFailedCount - failedPings, world().time() - since + 1)
      << "a ping a second";
  player.patience = patience;
  expectBareTitle();

  server.start();
  tapTitle(player).waitFor("MainCanvas");
  // The server was down for the first try and so never counted it. Had that request been kept and
  // sent later, there would be two.
  EXPECT_EQ(server.requests("/user/devicelogin").size(), 1U) << "the first try was dropped, not kept";
}

TEST_F(Login, CarriesThePushToken) {
  // The token comes in before the login, so the login request has to carry it.
  player.enterTitle().device().push().tokenListener("token-1");
  player.logIn();
  EXPECT_EQ(server.requests("/user/devicelogin").at(0).form.at("device_token"), "token-1");

  // The setting is stored in capitals and must still be understood: the launch turns the
  // registration off and writes the value back in its own spelling.
  settings().setString("fcm_push", "FALSE");
  player.launch("0_Scene_DataLoad").frames(2);
  EXPECT_EQ(player.device().push().tokenRegistration, false);
  EXPECT_EQ(settings().getString("fcm_push"), "False");
}

TEST_F(Login, ARefusedLoginKeepsTheIdentity) {
  player.enterTitle();
  const std::string stored = identity();
  // The first reply is a plain refusal. The second has result 0 but names another device id, which
  // must not replace the stored one, or the player would lose the way to the account.
  for (const Fault& fault : {Fault::refusal(), Fault::body(R"({"RESULT":0,"device_uuid":"other"})")}) {
    server.fail("/user/devicelogin", fault);
    tapTitle(player).tap("AlertRelogin");
    expectBareTitle();
    EXPECT_EQ(identity(), stored);
  }
  player.logIn();
}

TEST_F(Login, ARefusedPartIsToldAndTheTitleTriesAgain) {
  player.enterTitle([](server::Player& account) { account.cards = {{5001, {2, 1}}}; });
  // A login needs all of these parts, so refusing a single one must end in the alert and not in a
  // lobby with a gap in its data.
  for (const char* part :
       {"card", "character", "costume", "story", "floating", "album", "keyword", "tutorial"}) {
    SCOPED_TRACE(part);
    // The fault is used up by one login: the next round gets past this part, and the plain login
    // after the loop meets no fault.
    server.fail(fmt::format("/user/user{}", part), Fault::onlyResult(100));
    tapTitle(player).waitForText("ログインできませんでした").tap("AlertRelogin");
    expectBareTitle();
  }
  player.logIn();
  // Eight broken logins came before this one. The count must still be the 2 given above, neither
  // added up nor lost.
  EXPECT_EQ(player.record().Get_CardCount(5001), 2);
}

TEST_F(Login, GoesOnThroughAnImpossibleDate) {
  // February has no day 31, so no calendar date can be made from this reply, and the login has to
  // get past it all the same.
  server.fail("/servertime", Fault::body(R"({"RESULT":0,"year":2030,"month":2,"day":31})"), 2);
  // With the table of intro voices empty there is none to pick when the title comes back, so the
  // number of CharPlay lines in the log must not grow.
  player.enterLobby().record().tB_INTRO_VOICEC.TB_INTRO_VOICE.clear();
  EXPECT_TRUE(player.canTap("CardButton"));

  const int voices = log.count("CharPlay");
  logOut();
  expectBareTitle();
  EXPECT_EQ(log.count("CharPlay"), voices);
}

TEST_F(Login, AGuestsLogoutLeavesNothingToTheNextAccount) {
  player.enterLobby([](server::Player& account) { account.gold = 777; });
  pressInOptions("LogoutButton");
  // Cancelling must leave the identity alone, as the next launch depends on it.
  player.wait(0.5f).snapshot("logout-question").tap("NoticeCancel");
  EXPECT_NE(identity(), "");

  // Leaves something behind in three places: flags on the hub, the invasion state in the record,
  // and the list of level-ups, which belongs to no single scene. The logout has to clear all of
  // it, or the next account would inherit it.
  hub().Getif = hub().Getif2 = true;
  player.record().setMonsterInvasionState(1);
  LevelRewardData::List_Levelup.emplace_back();
  logOut();
  expectBareTitle();
  EXPECT_FALSE(settings().has("tutorial0"));
  EXPECT_FALSE(hub().Getif || hub().Getif2);
  EXPECT_EQ(player.record().getMonsterInvasionState(), 0);
  EXPECT_TRUE(LevelRewardData::List_Levelup.empty());

  // With the identity gone the title offers the choice again. Gold other than 777 then shows that
  // the new guest did not get the old account.
  tapTitle(player).tap("GuestButton").tap("GuestOk").waitFor("CreateIdScene");
  EXPECT_NE(player.gold(), 777);
}

TEST_F(Login, AnEndedSessionReturnsToABareTitleFromAnywhere) {
  // Status 600 ends the session while the player's data is still loading. What had arrived must be
  // dropped, which the missing cards show further down.
  server.fail("/user/userstory", Fault::status(600));
  player.enterTitle();
  tapTitle(player)
      .waitForText("セッションが終了したため")
      .wait(0.5f)
      .snapshot("alert-relogin")
      .tap("AlertRelogin");
  expectBareTitle();
  EXPECT_FALSE(player.record().Card);

  // Now with a popup up, alerts stacked, a switch pending and a reply still to come.
  player.logIn();
  // This reply is held until release(), when the title is already back. Arriving there, it must
  // not carry the player on to another screen.
  server.fail("/user/usercard", Fault::hold());
  server.fail("/user/usermail", Fault::status(500), 2);
  player.the<SceneData>().Load_Scene_Card();
  // Each failed mail request puts up an alert of its own, so two are stacked. Answering one must
  // take both away, or the title would not be bare.
  for (int i = 0; i < 2; ++i) NetworkManager::instance->sendMsg(Message::CUserMail{});
  player.waitUntil([&] { return player.findAll("Fab_NoticeAlt").size() == 2; });
  EXPECT_TRUE(player.reads("ユーザー情報が"));
  hub().blackboard->setActive(true);
  player.the<SceneData>().Trig_Album = true;
  player.tap("AlertRelogin").waitFor("TitleCanvas");
  server.release();
  expectBareTitle();
  player.logIn();
}

TEST_F(Login, ASessionCanEndOnEveryScreen) {
  player.enterLobby();
  auto& sound = player.the<SoundManager>();
  const float volume = sound.BgSpeaker->volume();
  // Story stands first and last, so it is also opened again after the other screens have been left
  // this way.
  for (const char* screen : {"Story", "Mission", "Market", "Card", "Album", "Costume", "Story"}) {
    player.tap(fmt::format("{}Button", screen));
    player.settle();
    // The session ends while the music is turned down, and the volume must be back to at least its
    // old value at the title. The alert is raised directly, so no server fault is needed.
    sound.BgDown20();
    hub().Func_Alt("ended", kAlertRelogin);
    player.tap("AlertRelogin");
    expectBareTitle();
    EXPECT_GE(sound.BgSpeaker->volume(), volume) << screen;
    player.logIn().tap("Popup_Notice/Close");
  }
}

TEST_F(Login, MaintenanceOnlyQuitsAndATapOnItsAlertStartsNothing) {
  // The time request already reports the maintenance, so the alert is up before the title is
  // tapped. That tap must not start a login, hence the start message still showing at the end.
  server.fail("/servertime", Fault::status(999));
  player.enterTitle().waitForText("サーバーメンテナンス中");
  tapTitle(player).tap("AlertQuit");
  EXPECT_TRUE(player.device().quitRequested());
  EXPECT_TRUE(player.shows("StartMessage"));
}

TEST_F(Login, AnOldClientIsSentToTheStore) {
  // The platform decides which store page is opened, so it is set before the login is tried.
  player.device().platformKind = PlatformKind::kIPhone;
  server.fail("/user/devicelogin", Fault::status(555));
  player.enterTitle();
  tapTitle(player).waitForText("最新バージョン").tap("AlertUpdate");
  EXPECT_THAT(player.device().openedUrls, ElementsAre(player.device().build.iPhoneStorePage));
  EXPECT_TRUE(player.device().quitRequested());
}

TEST_F(Login, ALinkedAccountComesBackThroughItsSignIn) {
  player.device().platformKind = PlatformKind::kAndroid;
  player.enterLobby([](server::Player& account) { account.gold = 777; });
  pressInOptions("LinkButton");
  player.wait(0.5f).snapshot("link-board");
  // This platform offers no local player to link with.
  EXPECT_FALSE(player.shows("LinkLocalPlayer"));
  player.tap("CloseLink");
  pressInOptions("LinkButton");
  player.tap("LinkSocialNetwork").waitForText("連携しました").tap("AlertOk");
  // Once the account is linked, the same button answers with a notice in place of the board.
  pressInOptions("LinkButton");
  player.waitForText("すでに").tap("NoticeOk");
  // Moves the stored volume above 0.6, clear of the 0.5 that the effects start with, so that a
  // volume kept over the logout can be told from one that was reset.
  player.tap("OptionButton").drag("MusicVolume", {150, 0}).tap("DoneButton");
  const float music = settings().getFloat(kMusicVolumeKey);
  ASSERT_GT(music, 0.6f);

  logOut();
  EXPECT_EQ(identity(), "");
  EXPECT_TRUE(settings().has("tutorial0"));
  tapTitle(player);
  EXPECT_FLOAT_EQ(player.the<SoundManager>().BgSpeaker->volume(), music) << "the player's own volume stays";
  EXPECT_FLOAT_EQ(player.the<SoundManager>().SFX->volume(), 0.5f) << "one never stored takes its first value";
  player.tap("SignInSocialNetwork").waitFor("MainCanvas");
  // The identity was gone, so the 777 gold can only have come back through the linked sign-in.
  EXPECT_EQ(player.settle().gold(), 777);
  EXPECT_EQ(player.record().getlogintype(), kLoginSocialNetwork);
  EXPECT_NE(identity(), "");
}

TEST_F(Login, ARefusedSignInListLeavesALinkedAccountLinked) {
  player.device().platformKind = PlatformKind::kAndroid;
  player.enterLobby();
  pressInOptions("LinkButton");
  player.tap("LinkSocialNetwork").waitForText("連携しました").tap("AlertOk");

  // Without the list the login still goes through, but the account must not be taken for a
  // guest's, because the logout would then wipe its settings.
  server.fail("/user_sns_list", Fault::onlyResult(100));
  player.launch("0_Scene_DataLoad");
  player.logIn().tap("Popup_Notice/Close");
  EXPECT_NE(player.record().getlogintype(), kLoginGuest);
  logOut();
  EXPECT_TRUE(settings().has("tutorial0")) << "a logout wipes only a guest's settings";
}

// One way for a sign-in to fail: the button that starts it, the service that fails and its error,
// the text that must then appear, and the alert button that answers it.
struct SignInFailure {
  const char* button;
  SignInService service;
  const char* error;
  const char* shown;
  const char* answer;
};

class SignIn : public Login {
 protected:
  // The failure is set before the tap, since the tap starts the sign-in. Tapping the expected
  // answer also proves that the right kind of alert came up.
  void fail(const SignInFailure& failure) {
    player.device().signIn(failure.service).failWith(failure.error);
    player.tap(failure.button).waitForText(failure.shown).tap(failure.answer);
  }
};

TEST_F(SignIn, EveryFailureLeadsBackToTheChoice) {
  // The error decides both text and buttons. "401 cancelled" counts as a failed authorisation
  // although it contains "cancelled", "Authorize" is told as a cancellation, and "Token lost" is
  // shown word for word.
  constexpr SignInFailure kFailures[] = {
      {"SignInGameServices", SignInService::kGameServices, "cancelled", "cancelled", "AlertGameServices"},
      {"SignInLocalPlayer", SignInService::kLocalPlayer, "no player", "no player", "AlertOk"},
      {"SignInSocialNetwork", SignInService::kSocialNetwork, "401 cancelled", "認証", "AlertGetAppAndSignIn"},
      {"SignInSocialNetwork", SignInService::kSocialNetwork, "Authorize", "キャンセル", "AlertBack"},
      {"SignInSocialNetwork", SignInService::kSocialNetwork, "Token lost", "Token lost", "AlertOk"},
  };
  openSignInChoice();
  // The first sign-in is refused by the server and not by the service. The choice must stay usable
  // after it, as the loop goes on tapping its buttons.
  server.fail("/user/usersnslogin", Fault::refusal(-1));
  player.tap("SignInGameServices");
  for (const SignInFailure& failure : kFailures) fail(failure);
  // This button takes the choice away, and the tap on the dimmer has to bring it back for the
  // guest button to be reached.
  player.tap("SignInFacebook").waitForGone("SignInChoice").tap("SignInDimmer").tap("GuestButton");
  EXPECT_EQ(identity(), "");
}

TEST_F(SignIn, ADesktopSignInThatLostItsIdSaysSoInPlainWords) {
  const test::TemporaryFolder folder;
  log.expect("Cannot read the sign-in id");
  // The desktop sign-in itself produces the failure, and the device then plays it back, so the
  // text checked below comes from the real error.
  platform::LocalSignIn(folder.write("social-network", "")).authenticate([&](const auto& result) {
    player.device().signIn(SignInService::kSocialNetwork).result = result;
  });
  openSignInChoice();
  player.tap("SignInSocialNetwork")
      .waitForText("サインインの記録を読み込めませんでした")
      .snapshot("sign-in-lost-id");
  EXPECT_FALSE(player.reads(folder.path().string())) << "no path is shown";
  player.tap("AlertOk").waitFor("SignInChoice");
}

TEST_F(SignIn, AFailedLinkClosesThePopup) {
  constexpr SignInFailure kFailures[] = {
      {"LinkGameServices", SignInService::kGameServices, "cancelled", "キャンセル", "AlertOk"},
      {"LinkGameServices", SignInService::kGameServices, "token", "token", "AlertGameServices"},
      {"LinkLocalPlayer", SignInService::kLocalPlayer, "Authorize", "キャンセル", "AlertOk"},
      {"LinkSocialNetwork", SignInService::kSocialNetwork, "token", "認証", "AlertGetApp"},
  };
  player.enterLobby();
  server.fail("/user/usersnsregist", Fault::onlyResult(101));
  pressInOptions("LinkButton");
  player.tap("LinkGameServices").waitForText("連携できませんでした").tap("AlertOk");
  for (const SignInFailure& failure : kFailures) {
    pressInOptions("LinkButton");
    fail(failure);
    // The lobby's button can be tapped only if the link board has gone too, and not just the alert
    // above it.
    EXPECT_TRUE(player.canTap("CardButton")) << failure.error;
  }
}

TEST_F(Login, TheSupportMailNamesThePlayer) {
  // Plus, space and ampersand have meanings of their own in a link, so each must be escaped: "a+b
  // &c" has to arrive as "a%2Bb%20%26c".
  player.enterLobby([](server::Player& account) { account.name = "a+b &c"; });
  pressInOptions("SupportButton");
  const std::string url = player.device().openedUrls.at(0);
  EXPECT_THAT(url, StartsWith("mailto:" + player.device().build.supportAddress + "?subject=%E3%82%B2"));
  EXPECT_THAT(url, HasSubstr("%0A%0AUser%20Nick%20%3A%20a%2Bb%20%26c%0A%0ADevice%20Model"));
}

}  // namespace
}  // namespace game
