// What scene files and replies know the lobby by.

#include "core/net/replies.h"
#include "lobby/amity_gauge.h"
#include "lobby/home/carousel.h"
#include "lobby/lobby_screen.h"
#include "lobby/new_badge.h"

namespace game {

// Names are matched by their spelling, odd capitals included. Renaming a member means changing the
// scene files that use it as well.
COMPONENT(MainCanvasSc) {
  FIELD(StandingSpines);
  FIELD(LeftButtons);
  FIELD(RightButtons);
  FIELD(Missionbut);
  FIELD(MainUi);
  FIELD(Mainbuttons);
  FIELD(Neckless);
  FIELD(Claud);
  FIELD(floating);
  FIELD(talkbut);
  FIELD(MissionButtons);
  FIELD(BackButton);
  FIELD(StoryMode);
  FIELD(Keyword);

  // New3 is switched by eventcheck. New2 is asked to check itself again when a coupon has been
  // accepted.
  FIELD(New1);
  FIELD(New2);
  FIELD(New3);
  FIELD(MainCanvasCamera);
  FIELD(BackGround);
  FIELD(GroundEff);
  FIELD(BackGroundPlayer);
  FIELD(BackClip);
  FIELD(RotateSprite1);
  FIELD(loc);
  FIELD(StarExplain);
  FIELD(StarExplainText);
  FIELD(charChange);
  FIELD(amity);

  FIELD(HidingUi);
  FIELD(HIdingText);
  FIELD(UnderImg);
  FIELD(UnderImg2);
  FIELD(HideButs);
  FIELD(particle);

  FIELD(UserExp);
  FIELD(GoldTxt);
  FIELD(ThirTxt);
  FIELD(ethirTxt);
  FIELD(leveltxt);
  FIELD(exptxt);
  FIELD(Maxethir);
  FIELD(costCheck);
  FIELD(Missionbtn);
  FIELD(BMain);
  FIELD(BStory);
  FIELD(BCard);
  FIELD(BShop);
  FIELD(BOffice);
  FIELD(BMission1);
  FIELD(BMission2);

  // Switches for trying things out: stepDebugTriggers reads them in each frame and sets them back
  // to false.
  FIELD(TestNight);
  FIELD(Test);
  FIELD(floatingtest);
  FIELD(Testing);

  HANDLER(Button_Home);
  HANDLER(Button_Story);
  HANDLER(Button_Card);
  HANDLER(Button_Market);
  HANDLER(Button_Album);
  HANDLER(Button_Costume);
  HANDLER(Button_Mission);
  HANDLER(Button_Mission_Office);
  HANDLER(Button_Mission_Battle);
  HANDLER(Button_Mission_Mission);
  HANDLER(Button_Mail);
  HANDLER(Button_Event);
  HANDLER(Button_Faver);
  HANDLER(Button_Option);
  HANDLER(Button_Notice);
  HANDLER(Button_Information);
  HANDLER(Button_Userinfo);
  HANDLER(Button_Necklace);
  HANDLER(Button_Star);
  HANDLER(Button_Hide);
  HANDLER(RequesttoserverUserData);

  // A request names its callback as a string, as stepPoll does with "recvTime". The compiler does
  // not compare that string with this list, so a callback has to be renamed in both places.
  CALLBACK(UserDataSuccess);
  CALLBACK(recvMail);
  CALLBACK(recvEvent);
  CALLBACK(recvCardData);
  CALLBACK(recvBattle);
  CALLBACK(recvBattleData);
  CALLBACK(recvMission);
  CALLBACK(recvTime);
  CALLBACK(recvMosterinvasion);
  CALLBACK(FloatingData);
  CALLBACK(FloatingSuccess);
}

}  // namespace game
