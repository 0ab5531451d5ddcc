/*
 * Takes goods in the lobby's event popup for points and checks gold, buttons and the requests
 * sent. The account starts with 3 points, enough for the first two goods but not for the third,
 * and with no gold, so that a reward can be read off as the whole sum. Closing the popup must
 * leave the lobby free again, which expectAQuietLobby checks from the popup flag, the lobby flag
 * and a button.
 */
#include "core/shell/popup_hub.h"
#include "lobby/lobby_screen.h"
#include "platform/settings.h"
#include "support/journey.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr const char* kTakeGoods = "/user/userspecialeventbuygoods";

/// The first three goods lie at 1, 3 and 6 points.
class EventShop : public Journey {
 protected:
  void SetUp() override {
    player.enterLobby([](server::Player& account) {
      account.eventPoints = 3;
      account.gold = 0;
    });
  }

  void expectAQuietLobby() {
    EXPECT_FALSE(player.the<PopupManager>().PopupOn);
    EXPECT_TRUE(player.the<MainCanvasSc>().OnLobby);
    EXPECT_TRUE(player.canTap("EventButton"));
  }
};

TEST_F(EventShop, GoodsAreTakenInOrderAsFarAsThePointsReach) {
  player.tap("EventButton").waitFor("Popup_Event").wait(0.4f);
  EXPECT_EQ(player.text("Popup_Event/Points"), "星くず x3");
  EXPECT_THAT(player.texts("Goods/0"), ElementsAre("1ポイント達成", "報酬 : ゴールド x 2000", "受け取る"));
  EXPECT_EQ(player.text("Goods/2"), "6ポイント達成");
  // Its 3 points are there, but the goods before it have not been taken yet.
  EXPECT_FALSE(player.canTap("Goods/1/Take"));

  player.tap("Goods/0/Take").waitFor("EventReward").wait(0.4f).snapshot("event-reward").tap("EventReward/Ok");
  EXPECT_EQ(player.gold(), 2000);
  EXPECT_TRUE(player.shows("Goods/0/Obtained"));
  EXPECT_FALSE(player.canTap("Goods/0/Take"));
  player.snapshot("event").tap("Goods/1/Take").tap("EventReward/Ok");

  player.tap("Goods/2/Take").wait(0.4f).snapshot("event-too-few-points").tap("TooFewPoints/Ok");
  // Only the first two takes reached the server; the third was turned down on the client.
  EXPECT_EQ(server.requests(kTakeGoods).size(), 2);
  EXPECT_EQ(player.find("Goods")->childCount(), 6);
  player.tap("Popup_Event/Close");
  expectAQuietLobby();
}

TEST_F(EventShop, ARefusedTakeCanBeTriedAgain) {
  server.fail(kTakeGoods, Fault::refusal());
  player.tap("EventButton").tap("Goods/0/Take").tap("AlertOk");
  EXPECT_EQ(player.gold(), 0);
  player.tap("Goods/0/Take").waitFor("EventReward");
}

TEST_F(EventShop, PointsThatArriveAfterTheCloseDoNotReopenIt) {
  player.tap("EventButton").waitFor("Popup_Event");
  // Set after the popup has opened, so that the held request is the one that follows the take, not
  // the one made on opening.
  server.fail("/user/userspecialevent", Fault::hold());
  player.tap("Goods/0/Take").tap("EventReward/Ok").tap("Popup_Event/Close");
  player.waitUntil([&] { return server.heldCount() == 1; });
  server.release();
  player.settle();
  expectAQuietLobby();
}

TEST_F(EventShop, RepliesWithoutRecordsLeaveTheGameUsable) {
  server.fail("/special_event_list",
              Fault::body(R"({"RESULT":0,"special_list":[{"idx":1,"name":"星くず"}]})"));
  player.tap("EventButton").waitForText("開催中のイベントはありません").tap("NoticeOk");
  expectAQuietLobby();

  // A reply that reports success but carries no points must read as 0, though the account has 3.
  server.fail("/user/userspecialevent", Fault::onlyResult(0));
  settings().setString("tutorial2", "");
  player.tap("EventButton").waitFor("Tutorial");
  EXPECT_EQ(player.text("Popup_Event/Points"), "星くず x0");
}

}  // namespace
}  // namespace game
