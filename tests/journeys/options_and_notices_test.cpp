/*
 * Drives the popups over the lobby, and one debug scene, through the simulated player, who taps
 * objects by path. A test changes something on the device, in the settings or in the client's
 * record, then checks what the screen, the stored settings or the live components say. The order
 * of the taps matters, because a popup that is still open has to be closed before the lobby
 * beneath it is used.
 */
#include "core/data/user_data.h"
#include "core/shell/debug_text.h"
#include "core/shell/popup_hub.h"
#include "core/shell/sound_manager.h"
#include "platform/settings.h"
#include "support/journey.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST_F(Journey, TheOptionsTakeEffectAtOnceAndOutlastARestart) {
  player.enterLobby().tap("OptionButton").frames(2).snapshot("options");
  EXPECT_TRUE(player.reads(player.record().Get_UserNick()));
  EXPECT_EQ(player.picture("SignInIcon"), "guest");
  // Nothing is stored yet, so the value found after the restart can only come from the tap below.
  EXPECT_FALSE(settings().has(kMusicVolumeKey));
  for (const char* action : {"Daily", "Coupon", "Link", "Support", "Logout", "Done"}) {
    EXPECT_THAT(player.texts(fmt::format("{}Button", action)), testing::SizeIs(1)) << action;
  }

  // One tap on the slider sets it to about half, and the speaker has to follow without the popup
  // being closed. The voice key stays absent, since moving one slider must not store the other.
  player.tap("MusicVolume").tap("PushSwitch");
  EXPECT_NEAR(player.the<SoundManager>().BgSpeaker->volume(), 0.5, 0.02);
  EXPECT_EQ(settings().getString("fcm_push"), "False");
  EXPECT_FALSE(settings().has(kVoiceVolumeKey));

  // The second launch is the restart. The notices open after the login and are closed first to
  // reach the option button.
  player.launch("0_Scene_DataLoad").logIn().tap("Popup_Notice/Close").tap("OptionButton");
  EXPECT_NEAR(player.find("MusicVolume")->get<Slider>()->value(), 0.5, 0.02);
  EXPECT_FALSE(player.the<Toggle>().isOn());
  player.tap("DoneButton");
  EXPECT_FALSE(player.the<PopupManager>().PopupOn);
}

TEST_F(Journey, AnIPhoneOffersNoCoupons) {
  player.device().platformKind = platform::PlatformKind::kIPhone;
  player.enterLobby().tap("OptionButton").wait(1).snapshot("options-iphone");
  EXPECT_FALSE(player.shows("CouponButton"));
}

TEST_F(Journey, ANoticeUnfoldsAndTheFirstCloseBringsTheLobbysTutorial) {
  player.enterLobby();
  // Without this key the lobby's tutorial is due again. The first close of the notices brings it,
  // and the second one, at the end, must not.
  settings().remove("tutorial3");
  player.tap("NoticeButton").snapshot("notices").tap("Banners/0").snapshot("notices-unfolded");
  // The unfolded detail takes the place right after its banner, hence index 1. A second tap on the
  // banner folds it away.
  EXPECT_EQ(player.picture("Banners/1"), "welcome_detail");
  player.tap("Banners/0");
  EXPECT_FALSE(player.shows("BannerObjs"));

  player.tap("Popup_Notice/Close").waitFor("Tutorial").snapshot("tutorial-lobby");
  for (const char* page : {"Main0", "Main1", "Main2"}) {
    EXPECT_EQ(player.picture("Tutorial/Main"), page);
    player.tap("Tutorial");
  }
  player.tap("NoticeButton").tap("Popup_Notice/Close");
  EXPECT_FALSE(player.shows("Tutorial"));
}

TEST_F(Journey, NoticesAndTheirBadgesTurnAtTheExactSecond) {
  UserData& record = player.enterLobby().record();
  // With minutes and seconds at zero the record's clock stands exactly on `now`, so a bound that
  // is off by one second shows.
  record.Set_Min(0);
  record.Set_Sec(0);
  const std::string past = "2030-01-01 00:00:00", now = "2030-05-15 12:00:00", soon = "2030-05-15 12:00:01";
  const auto notice = [&](const auto& start, const auto& end, const auto& running, const auto& over) {
    return F_noti_bannerC::Array{start, end, "scout", "scout_detail", past, running, over};
  };
  // The first notice ends at `now` and the second starts at `soon`, so neither is listed: a start
  // counts from its own second, an end no longer does. The other three differ only in their last
  // two times. Running from `soon` gives new, running from `now` gives now, and over at `now`
  // gives end.
  record.f_Noti_BannerC.F_noti_banner = {notice(past, now, past, soon), notice(soon, soon, past, soon),
                                         notice(now, soon, soon, soon), notice(now, soon, now, soon),
                                         notice(now, soon, past, now)};
  player.the<PopupManager>().Func_Notice();
  std::vector<std::string> badges;
  for (int row = 0; row < std::ssize(player.findAll("BannerObj")); ++row) {
    badges.push_back(player.picture(fmt::format("Banners/{}/State", row)));
  }
  EXPECT_THAT(badges, ElementsAre("event_new", "event_now", "event_end"));
}

TEST_F(Journey, EachTutorialTakesOneTapForEachOfItsPages) {
  auto& hub = player.enterLobby().the<PopupManager>();
  std::vector<int> pages;
  for (int type = kCardTutorial; type <= kBattleMapTutorial; ++type) {
    hub.OnTutorial(type);
    // The cap of nine taps ends the loop for a tutorial that never closes, which then shows as a
    // wrong count.
    for (pages.push_back(0); player.shows("Tutorial") && pages.back() < 9; ++pages.back())
      player.tap("Tutorial");
    // The flag is down after the last page, except after the event tutorial, which leaves it set.
    EXPECT_EQ(hub.PopupOn, type == kEventTutorial);
  }
  EXPECT_THAT(pages, ElementsAre(3, 1, 1, 3, 3, 2, 2));
}

TEST_F(Journey, TheDebugSceneShowsItsLineAndATrailThatDiesAway) {
  player.launch("Scene_Debug").frames(1);
  showDebugText("NowScene = Main");
  EXPECT_TRUE(player.reads("NowScene = Main"));
  player.drag("Trail", {100, 0}).wait(12);
  EXPECT_NEAR(player.find("Trail")->position.x, 100, 2);
  // Long after the drag the count has to lie between 41 and 51, so neither a pile of old particles
  // nor an empty trail passes.
  EXPECT_NEAR(player.find("ParticleTrans")->childCount(), 46, 5);
}

}  // namespace
}  // namespace game
